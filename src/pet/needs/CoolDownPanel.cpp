/*
 * Shows how long the pet stays angry and lets the player end it early with coins or a video. The
 * end time lives in PrefInfo, so the countdown goes on while the panel is closed. SetUp stores
 * that time if there is none, and Update calls SetTime until it has passed. Time running out and
 * both ways of skipping meet in Finish, which ends the anger and puts the panel away; only
 * skipping also pays gems.
 */
#include "pet/needs/CoolDownPanel.h"

#include <cmath>

#include "ads/adapter/IronSouceManager.h"
#include "core/dialogs/MessagePanel.h"
#include "core/kit/Click.h"
#include "core/kit/TimeText.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/FlyReward.h"
#include "core/wallet/RewardEffect.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "pet/gifts/DIYModePanel.h"
#include "pet/needs/EmoBar.h"
#include "pet/needs/PetController.h"
#include "platform/Clock.h"

namespace slurpkin {
namespace {

constexpr int kGemIcons = 15;
constexpr int kSkipGems = 50;

}  // namespace

SLURPKIN_COMPONENT(CoolDownPanel);

void CoolDownPanel::Describe(Schema<CoolDownPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("priceText", &CoolDownPanel::priceText);
    schema.Field("countText", &CoolDownPanel::countText);
    schema.Field("coinPrice", &CoolDownPanel::coinPrice);
    schema.Action("OnClickBuy", &CoolDownPanel::OnClickBuy);
    schema.Action("OnClickAd", &CoolDownPanel::OnClickAd);
    schema.Action("OnClickClose", &CoolDownPanel::OnClickClose);
}

std::string CoolDownPanel::CountdownText(double secondsLeft) {
    return "Wait for " + TotalMinutesSeconds(TimeSpan::FromSeconds(secondsLeft));
}

void CoolDownPanel::SetUp() {
    canClick = true;
    // An anger that is already running keeps its end time, so opening the panel again does not
    // lengthen the wait.
    if (!PrefInfo::hasAngryTime()) {
        PrefInfo::SetPetisAngry(true);
        PrefInfo::SetAngryTime(Now().AddSeconds(PrefInfo::GetCoolDownAngryTime()));
    }
    priceText->SetText("Skip with " + std::to_string(coinPrice));
    // Must be set before SetTime, which clears it when the time is already over; the panel is then
    // not shown at all.
    isCounting = true;
    SetTime();
    if (!isCounting) return;
    Show();
    if (IronSouceManager::Instance) IronSouceManager::Instance->ReLoadCollapBanner();
}

void CoolDownPanel::Update() {
    if (isCounting) SetTime();
}

void CoolDownPanel::SetTime() {
    // An end time that is gone (another screen ended the anger) counts as passed.
    const double left = PrefInfo::hasAngryTime() ? (PrefInfo::GetAngryTime() - Now()).TotalSeconds() : -1;
    if (left >= 0) {
        // Rounded up, so 0.3 seconds left still count as 1 and zero appears only when the wait is
        // over.
        countText->SetText(CountdownText(std::ceil(left)));
        return;
    }
    // Cleared before Finish so that Update does not end the same anger twice.
    isCounting = false;
    countText->SetText(CountdownText(0));
    canClick = false;
    Finish();
}

void CoolDownPanel::Finish() {
    // The anger ends before the needs are refreshed, so the refresh already sees a calm pet.
    EmoBar::EndAnger();
    if (PetController::Instance) PetController::Instance->UpdateAllEmo();
    if (Object().ActiveSelf()) {
        Close();
    } else {
        // Reached when SetUp finds the time over while the panel is still inactive, with nothing
        // on screen to close.
        Deactive();
    }
}

void CoolDownPanel::OnClickBuy() {
    if (!Click(canClick)) return;
    // Checked before paying, so the balance cannot drop below zero; having exactly the price is
    // enough.
    if (CoinManager::Instance->currentCoin() < coinPrice) {
        PanelManager::GetPanel<MessagePanel>(
            [](MessagePanel& panel) { panel.SetUp("You don't have enough coin!", "MESSAGE"); });
        return;
    }
    CoinManager::Instance->UpdateCoin(CoinManager::Instance->currentCoin() - coinPrice);
    OnReward();
    FireBaseManager::LogEvent("Skip_Angry_Coin");
}

void CoolDownPanel::OnClickAd() {
    if (!Click(canClick)) return;
    GrantAfterVideo(
        [self = Ref(this)] {
            // If the panel has gone by the time the reward is granted, the anger is not skipped
            // and no gems are paid.
            if (self) self->OnReward();
        },
        "Skip_Angry_Ads");
}

void CoolDownPanel::OnReward() {
    canClick = false;
    isCounting = false;
    Finish();
    // The gems fly from where the panel was, and are paid even though it is closing.
    FlyGems(kGemIcons, &Object(), kSkipGems, kRewardSound);
}

// Closing leaves the anger and its end time as they are. The other panel is offered only while
// there is still time to wait.
void CoolDownPanel::OnClickClose() {
    if (!ClickOnce(canClick)) return;
    isCounting = false;
    Close();
    if (PrefInfo::hasAngryTime() && PrefInfo::GetAngryTime() > Now()) {
        PanelManager::GetPanel<DIYModePanel>([](DIYModePanel& panel) { panel.SetUp("", true, nullptr); });
    }
}

}  // namespace slurpkin
