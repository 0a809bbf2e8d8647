/*
 * Works out from the saved day index and the date of the last claim which of the seven cells is
 * open, then pays what the player takes. Setup only shows the state; the claim button is what
 * saves a new date and index. The video double comes after a claim, since it pays the day that the
 * claim left in currentDay.
 */
#include "daily/login/DailyRewardManager.h"

#include <cstdlib>

#include "core/kit/Click.h"
#include "core/saved/PrefInfo.h"
#include "core/services/GrantAfterVideo.h"
#include "core/wallet/CoinManager.h"
#include "daily/login/UIDailyBtnGroup.h"
#include "daily/login/UIDailyGiftPanel.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace slurpkin {
namespace {

/// The double pays the day's gift twice more, so three times in all.
constexpr int kDoubled = 2;

}  // namespace

SLURPKIN_COMPONENT(DailyRewardManager);

void DailyRewardManager::Describe(Schema<DailyRewardManager>& schema) {
    schema.Field("dailyGiftsList", &DailyRewardManager::dailyGiftsList);
    schema.Field("groupRewardList", &DailyRewardManager::groupRewardList);
    schema.Field("clampBtn", &DailyRewardManager::clampBtn);
    schema.Field("clampImg", &DailyRewardManager::clampImg);
    schema.Field("x2RewardBtn", &DailyRewardManager::x2RewardBtn);
    schema.Field("claimText", &DailyRewardManager::claimText);
    schema.Field("normalSprite", &DailyRewardManager::normalSprite);
    schema.Field("claimedSprite", &DailyRewardManager::claimedSprite);
    schema.Field("notiClaimReward", &DailyRewardManager::notiClaimReward);
    schema.Field("noGift", &DailyRewardManager::noGift);
    schema.Field("haveGift", &DailyRewardManager::haveGift);
    schema.Action("OnClickClaimBtn", &DailyRewardManager::OnClickClaimBtn);
    schema.Action("OnClickX2RewardBtn", &DailyRewardManager::OnClickX2RewardBtn);
}

void DailyRewardManager::Awake() {
    // The first manager stays; a later one destroys itself without touching Instance.
    if (Instance && Instance.Get() != this) {
        Object().Destroy();
        return;
    }
    Instance = this;
}

// The loops here index both lists by day up to seven without a bounds check, so other sizes must
// be stopped early.
void DailyRewardManager::Check() const {
    if (dailyGiftsList.size() != kDays || groupRewardList.size() != kDays)
        throw DataError("the daily gift needs seven gifts and seven days");
}

void DailyRewardManager::Setup() {
    const int index = PrefInfo::CurrentDailyIndex();
    const std::optional<DateTime> last = DateTime::Parse(PrefInfo::TimeLastDayLogin());
    // Index 0 can mean a row not yet begun or one just finished. The finished mark together with a
    // claim dated today tells the second case, and keeps the first gift shut until tomorrow.
    if (index == 0 && PrefInfo::Complete7Day() && last && !IsOtherDay(Now(), *last)) {
        // The row was finished today.
        ShowClaimed();
        ShowNoti(false);
        return;
    }
    if (!last || index == 0) {
        // The start time is left to the controller's bookkeeping, which writes it a moment later: written here, it
        // would hide from that bookkeeping the first start and the turn of the month, which bring their bonus.
        ShowRow(0, true);
        ShowNoti(true);
        return;
    }
    // Whole dates are compared, so a claim at 23:50 opens the next gift ten minutes later. A gap
    // of three days gives 3 and opens the same index as a gap of one. The absolute value means
    // that a clock set back to another date counts as a new day too.
    timeSpan = std::abs((Today() - last->Date()).Days());
    if (timeSpan >= 1) {
        clampImg->sprite = normalSprite;
        ShowRow(index, true);
        ShowNoti(true);
        return;
    }
    ShowNoti(false);
    ShowClaimed();
    x2RewardBtn->SetActive(false);
    if (UIDailyGiftPanel::Instance && UIDailyGiftPanel::Instance->IsActiveInHierarchy())
        UIDailyGiftPanel::Instance->StartTimer();
    ShowRow(index, false);
}

// With today at 2 and open, days 0 and 1 look taken, day 2 has its aura and days 3 to 6 are to
// come. When today is not open, its cell looks like the later ones.
void DailyRewardManager::ShowRow(int today, bool todayOpen) {
    for (int day = 0; day < kDays; ++day) {
        UIDailyBtnGroup& cell = *groupRewardList[day];
        if (day < today) {
            cell.DeactiveClaim();
        } else if (day == today && todayOpen) {
            cell.ActiveNoClaim(true);
        } else {
            cell.DeactiveNoClaimed();
        }
    }
}

void DailyRewardManager::ShowClaimed() {
    clampBtn->interactable = false;
    clampImg->sprite = claimedSprite;
}

void DailyRewardManager::ShowNoti(bool isShow) {
    Log::Info("Show noti {}", isShow);
    notiClaimReward->SetActive(isShow);
    haveGift->SetActive(isShow);
    noGift->SetActive(!isShow);
}

void DailyRewardManager::InitUI() {
    for (int day = 0; day < kDays; ++day) groupRewardList[day]->Setup(day, dailyGiftsList[day]);
}

void DailyRewardManager::CompleteAllGift() {
    for (const Ref<UIDailyBtnGroup>& cell : groupRewardList) cell->DeactiveClaim();
    ShowNoti(false);
}

// ShowClaimed makes the button uninteractable before anything is paid, so a second press stops at
// the check.
void DailyRewardManager::OnClickClaimBtn() {
    if (!clampBtn->interactable) return;
    PlaySound(SFX::clickSFX);
    x2RewardBtn->SetActive(true);
    ShowClaimed();
    ShowNoti(false);
    // Read before the saved index is updated below, and kept so that OnX2Reward pays for this same
    // day.
    currentDay = PrefInfo::CurrentDailyIndex();
    groupRewardList[currentDay]->DeactiveClaim();
    OnRewardClaim(currentDay, false);
    PrefInfo::SaveTimeLastLogin(Now().ToLongDateString());
    PrefInfo::SetCurrentDailyGiftIndex();
    PlaySound(SFX::clickSFX);
}

void DailyRewardManager::OnClickX2RewardBtn() {
    PlaySound(SFX::clickSFX);
    // The video may end after the manager has gone, so the callback tests this reference first.
    const Ref<DailyRewardManager> self = this;
    GrantAfterVideo([self] {
        if (self) self->OnX2Reward();
    });
}

void DailyRewardManager::OnX2Reward() {
    x2RewardBtn->SetActive(false);
    ShowClaimed();
    ShowNoti(false);
    OnRewardClaim(currentDay, true);
}

// For a gift of 10 gems the claim adds 10 and a watched video adds 20 more. The countdown starts
// before the currency is checked, so it runs for the other currencies as well, which add nothing
// here.
void DailyRewardManager::OnRewardClaim(int day, bool x2) {
    if (UIDailyGiftPanel::Instance) UIDailyGiftPanel::Instance->StartTimer();
    const RewardData& gift = dailyGiftsList[day];
    if (gift.currency != Currency::Hint) return;
    CoinManager::Instance->UpdateHint(CoinManager::Instance->currentHint() + gift.amount * (x2 ? kDoubled : 1));
    PlaySound(SFX::endSpin);
}

}  // namespace slurpkin
