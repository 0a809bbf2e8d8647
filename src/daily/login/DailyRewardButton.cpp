/*
 * Fills a day's card from its reward and the player's progress, and fills the plainer cell with
 * just a day and an amount. SetUp is the only place that decides how a card looks and whether it
 * can be pressed; Update then reads the pulse flag that SetUp left and does nothing for cards at
 * rest.
 */
#include "daily/login/DailyRewardButton.h"

#include <cmath>
#include <string>

#include "daily/login/RewardData.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace slurpkin {

SLURPKIN_COMPONENT(DailyRewardButton);
SLURPKIN_COMPONENT(GroupDailyReward);

void DailyRewardButton::Describe(Schema<DailyRewardButton>& schema) {
    schema.Field("icon", &DailyRewardButton::icon);
    schema.Field("rewardText", &DailyRewardButton::rewardText);
    schema.Field("dayText", &DailyRewardButton::dayText);
    schema.Field("receiveObj", &DailyRewardButton::receiveObj);
    schema.Field("panelImg", &DailyRewardButton::panelImg);
    schema.Field("claimBtn", &DailyRewardButton::claimBtn);
    schema.Field("currentSprite", &DailyRewardButton::currentSprite);
    schema.Field("lockSprite", &DailyRewardButton::lockSprite);
    schema.Field("unlockSprite", &DailyRewardButton::unlockSprite);
}

// A gift that can be taken today comes first: with canReiceved and isToday both true the card
// pulses even if didReceived is true as well. The scale and the flag are reset beforehand, so a
// card set up again does not stay frozen at a pulsing size.
void DailyRewardButton::SetUp(const RewardData& data, bool canReiceved, bool didReceived, bool isToday, int day) {
    icon->sprite = data.icon;
    icon->SetNativeSize();
    rewardText->SetText(data.currency == Currency::Skin ? Localization::Get("/Common/FreeHeroText", "Free Hero")
                                                        : "+" + std::to_string(data.amount));
    dayText->SetText(Localization::Get("/Common/DayText", "Day") + " " + std::to_string(day));
    receiveObj->SetActive(false);
    Object().SetLocalScale(1);
    isPulse = false;
    const bool claimable = canReiceved && isToday;
    if (claimable) {
        isPulse = true;
        panelImg->sprite = currentSprite;
    } else if (didReceived) {
        panelImg->sprite = lockSprite;
        receiveObj->SetActive(true);
    } else {
        panelImg->sprite = unlockSprite;
    }
    claimBtn->interactable = claimable;
}

void DailyRewardButton::Update() {
    if (!isPulse) return;
    // The sine swings between -1 and 1, so the scale runs from about 0.933 to 1.067.
    Object().SetLocalScale(1 + std::sin(angle) / kPulseDepth);
    angle += kPulseStep;
}

void GroupDailyReward::Describe(Schema<GroupDailyReward>& schema) {
    schema.Field("dayText", &GroupDailyReward::dayText);
    schema.Field("rewardText", &GroupDailyReward::rewardText);
}

void GroupDailyReward::Setup(int id, int rewardHint) {
    // Days are counted from 0 inside and from 1 on screen: id 0 reads "Day 1".
    dayText->SetText("Day " + std::to_string(id + 1));
    rewardText->SetText("x" + std::to_string(rewardHint));
}

}  // namespace slurpkin
