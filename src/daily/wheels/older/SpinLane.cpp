/*
 * Fills one lane with a reward's text and icon and switches its background between plain and
 * selected. SetUp can be called again for a new reward.
 */
#include "daily/wheels/older/SpinLane.h"

#include "daily/login/RewardData.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slurpkin {
namespace {

/// The inline pictures of the game's text: 0 a coin, 1 a gem, 3 a ticket.
int InlineSprite(Currency currency) {
    // The enum names differ from the pictures: Currency::Gem draws picture 3, the ticket, and
    // Currency::Hint draws picture 1, the gem.
    switch (currency) {
        case Currency::Gem:
            return 3;
        case Currency::Hint:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

SLURPKIN_COMPONENT(SpinLane);

void SpinLane::Describe(Schema<SpinLane>& schema) {
    schema.Field("rewardText", &SpinLane::rewardText);
    schema.Field("rewardIcon", &SpinLane::rewardIcon);
    schema.Field("panelImg", &SpinLane::panelImg);
    schema.Field("panelSprite", &SpinLane::panelSprite);
    schema.Field("selectPanelSprite", &SpinLane::selectPanelSprite);
}

std::string SpinLane::RewardText(const RewardData& data) {
    if (data.currency == Currency::Skin) return "Free Hero";
    // An amount of 500 in Gold gives "+500<sprite=0>".
    return "+" + std::to_string(data.amount) + "<sprite=" + std::to_string(InlineSprite(data.currency)) + ">";
}

void SpinLane::SetUp(const RewardData& data) {
    rewardText->SetText(RewardText(data));
    rewardIcon->sprite = data.icon;
    rewardIcon->SetNativeSize();
    Object().SetActive(true);
    // A lane refilled while still lit from an earlier prize goes back to the plain background.
    SetSelected(false);
}

void SpinLane::SetSelected(bool isSelected) {
    panelImg->sprite = isSelected ? selectPanelSprite : panelSprite;
}

}  // namespace slurpkin
