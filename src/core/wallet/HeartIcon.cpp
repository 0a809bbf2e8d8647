/*
 * Keeps a display of the lives in step with HeartManager. Start subscribes to its two events, one
 * for the count and one for the countdown, and OnEnable asks for both values directly.
 */
#include "core/wallet/HeartIcon.h"

#include "core/kit/TimeText.h"
#include "core/wallet/HeartManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace slurpkin {

SLURPKIN_COMPONENT(HeartIcon);

void HeartIcon::Describe(Schema<HeartIcon>& schema) {
    schema.Field("amountText", &HeartIcon::amountText);
    schema.Optional("timeText", &HeartIcon::timeText);
    schema.Field("timePanel", &HeartIcon::timePanel);
    schema.Field("moreIcon", &HeartIcon::moreIcon);
    schema.Optional("onClick", &HeartIcon::onClick);
    schema.Action("OnClick", &HeartIcon::OnClick);
}

void HeartIcon::Start() {
    HeartManager::onUpdate.Add(this, [this](int total) { OnUpdate(total); });
    HeartManager::onUpdateTime.Add(this, [this](TimeSpan span) { OnUpdateTime(span); });
}

void HeartIcon::OnEnable() {
    // Countdown events are ignored while the icon is inactive, so it has to catch up whenever it
    // is enabled.
    OnUpdate(HeartManager::Instance->GetHeart());
    OnUpdateTime(HeartManager::Instance->GetTimeLeft());
}

void HeartIcon::OnUpdate(int totalHeart) {
    amountText->SetText(std::to_string(totalHeart));
    moreIcon->SetActive(totalHeart < HeartManager::MAX_HEART);
}

void HeartIcon::OnUpdateTime(TimeSpan span) {
    // The time text is optional; without it the time panel is left untouched as well.
    if (!IsActiveAndEnabled() || !timeText) return;
    const bool isFull = HeartManager::Instance->IsFull();
    timePanel->SetActive(!isFull);
    // With all lives there, a fixed label takes the place of the countdown.
    timeText->SetText(isFull ? "<size=34>Lives</size>" : MinutesSeconds(span));
}

}  // namespace slurpkin
