/*
 * Draws one cell of the seven-day row. Setup writes what the day gives, while three state methods
 * choose between today's, taken and coming looks, and all of them pass through Look. The cell
 * keeps no state of its own: DailyRewardManager decides which look applies.
 */
#include "daily/login/UIDailyBtnGroup.h"

#include "daily/login/RewardData.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace slurpkin {

SLURPKIN_COMPONENT(UIDailyBtnGroup);

void UIDailyBtnGroup::Describe(Schema<UIDailyBtnGroup>& schema) {
    schema.Field("dayText", &UIDailyBtnGroup::dayText);
    schema.Field("rewardText", &UIDailyBtnGroup::rewardText);
    schema.Field("dayImg", &UIDailyBtnGroup::dayImg);
    schema.Field("rewardImg", &UIDailyBtnGroup::rewardImg);
    schema.Field("tickComplete", &UIDailyBtnGroup::tickComplete);
    schema.Field("anim", &UIDailyBtnGroup::anim);
    schema.Field("todaySprite", &UIDailyBtnGroup::todaySprite);
    schema.Field("doneSprite", &UIDailyBtnGroup::doneSprite);
    schema.Field("tomorrowSprite", &UIDailyBtnGroup::tomorrowSprite);
    schema.Field("normalColorText", &UIDailyBtnGroup::normalColorText);
    schema.Field("claimedColorText", &UIDailyBtnGroup::claimedColorText);
}

// The id counts from 0, so the first cell shows 1 after the translated word.
void UIDailyBtnGroup::Setup(int id, const RewardData& reward) {
    dayText->SetText(Localization::Get("/Daily/Day", "") + " " + std::to_string(id + 1));
    rewardText->SetText("x" + std::to_string(reward.amount));
    rewardImg->sprite = reward.icon;
}

// With the aura this is today's open gift; without it the cell takes the sprite and colour of a
// taken one, but no tick.
void UIDailyBtnGroup::ActiveNoClaim(bool activeAura) {
    if (activeAura) {
        Look(true, todaySprite, normalColorText);
    } else {
        tickComplete->SetActive(false);
        Look(false, doneSprite, claimedColorText);
    }
}

void UIDailyBtnGroup::DeactiveClaim() {
    tickComplete->SetActive(true);
    Look(false, doneSprite, claimedColorText);
}

void UIDailyBtnGroup::DeactiveNoClaimed() {
    tickComplete->SetActive(false);
    Look(false, tomorrowSprite, normalColorText);
}

// Sets the parts that the looks share. The tick is not among them and is left to the callers.
void UIDailyBtnGroup::Look(bool aura, const Sprite& day, Color rewardColor) {
    anim->SetActive(aura);
    dayImg->sprite = day;
    rewardText->color = rewardColor;
}

}  // namespace slurpkin
