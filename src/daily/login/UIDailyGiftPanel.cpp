/*
 * Opens the seven-day gift popup and runs its countdown to midnight. SetUp has DailyRewardManager
 * fill the cells before the panel shows, and the manager calls StartTimer again when a gift is
 * claimed. A single routine does the counting, and it ends by itself when its text is hidden.
 */
#include "daily/login/UIDailyGiftPanel.h"

#include "core/kit/Click.h"
#include "core/kit/Navigation.h"
#include "core/kit/TimeText.h"
#include "core/session/GameController.h"
#include "daily/login/DailyRewardManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "pet/home/Home.h"
#include "platform/Clock.h"

namespace slurpkin {
namespace {

constexpr float kTickSeconds = 1;

}  // namespace

SLURPKIN_COMPONENT(UIDailyGiftPanel);

void UIDailyGiftPanel::Describe(Schema<UIDailyGiftPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("countdownText", &UIDailyGiftPanel::countdownText);
    schema.Field("claimText", &UIDailyGiftPanel::claimText);
    schema.Field("notiText", &UIDailyGiftPanel::notiText);
    schema.Field("claimBtn", &UIDailyGiftPanel::claimBtn);
    schema.Action("ToHome", &UIDailyGiftPanel::ToHome);
    schema.Action("ToShop", &UIDailyGiftPanel::ToShop);
}

void UIDailyGiftPanel::SetUp() {
    // Once the home has started, the popup no longer opens.
    if (Home::Instance && Home::Instance->isStarted) return;
    if (Home::Instance) Home::Instance->isQuitActive = true;
    DailyRewardManager::Instance->InitUI();
    Show();
    if (!claimBtn->interactable && Object().ActiveInHierarchy()) StartTimer();
}

// The old routine is stopped first, so repeated calls never leave two of them writing the same
// text.
void UIDailyGiftPanel::StartTimer() {
    if (!Object().ActiveInHierarchy()) return;
    timer.Stop();
    timer = StartRoutine(UpdateTimer());
}

Task<> UIDailyGiftPanel::UpdateTimer() {
    // Midnight is fixed once, at the start: begun at 22:30:00, the first text stands for one hour
    // and thirty minutes. Past midnight the difference turns negative, and the text is hidden
    // instead of showing it.
    nextDay = Today().AddDays(1);
    countdownText->Object().SetActive(true);
    notiText->Object().SetActive(true);
    claimText->Object().SetActive(false);
    // Checked again after each one-second wait, so hiding the text or the panel ends the loop.
    while (countdownText->Object().ActiveInHierarchy()) {
        countdown = nextDay - Now();
        if (countdown < TimeSpan{}) {
            countdownText->Object().SetActive(false);
            co_return;
        }
        countdownText->SetText(HoursMinutesSeconds(countdown));
        co_await Delay(kTickSeconds);
    }
}

void UIDailyGiftPanel::ToHome() {
    Close();
    PlaySound(SFX::clickSFX);
    GameController::Instance->Close();
    AskForInterstitial();
    // The home was put away when the popup opened; without this the player would face an empty screen.
    ReturnToHome();
}

void UIDailyGiftPanel::ToShop() {
    PlaySound(SFX::clickSFX);
    Close();
    AskForInterstitial();
}

}  // namespace slurpkin
