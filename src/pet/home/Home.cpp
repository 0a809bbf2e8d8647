/*
 * Drives the main menu: it readies the screen when a flow returns, shows it, and starts the flow
 * behind a tapped button. SetUp locks the menu through `canClick` and unlocks it at once, or when
 * IngameController reports arrival. Show then decides on the first-visit tutorial, the badges and
 * the remove-ads panel before it activates the object. Buttons that leave the menu hide it with
 * Deactive, in several cases only after their panel has been delivered. Callbacks that may run
 * later hold a Ref to the screen and test it before use.
 */
#include "pet/home/Home.h"

#include "ads/panels/RemoveInterPanel.h"
#include "ads/share/SharePanel.h"
#include "core/dialogs/MessagePanel.h"
#include "core/dialogs/NewSettingPanel.h"
#include "core/kit/Click.h"
#include "core/kit/Navigation.h"
#include "core/levels/SelectLevelPanel.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/session/Controller.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/HeartManager.h"
#include "core/wallet/HeartPanel.h"
#include "daily/calendar/CelendarPanel.h"
#include "daily/login/UIDailyGiftPanel.h"
#include "daily/wheels/NewSpinPanel.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "play/drink/IngameController.h"
#include "play/drink/MonsterSoundController.h"
#include "play/kitchen/KitchenController.h"
#include "play/kitchen/SelectKitchenLevelPanel.h"

namespace slurpkin {
namespace {

// 9 divided by 16, the aspect of an upright 9:16 screen.
constexpr float kNarrowAspect = 0.5625f;
constexpr float kNarrowBottomScale = 0.8f;
constexpr float kFreeTicketMinutes = 30;
constexpr float kDrinkVoiceVolume = 1.4f;
constexpr float kThemeVolume = 0.5f;
constexpr float kTutorialStartSize = 320;
constexpr float kTutorialShrinkSeconds = 0.3f;
constexpr float kTutorialFlightSeconds = 0.4f;
constexpr int kTutorialOrder = 10;
// The streak days on which the calendar's three presents can be claimed.
constexpr int kStreakPresents[] = {1, 3, 7};
constexpr int kDayDone = 1;
// Preference key that stays 0 until the spin tutorial has been started once.
constexpr std::string_view kFirstToHome = "FirstToHome";

}  // namespace

SLURPKIN_COMPONENT(Home);

// The Optional entries, `challengeBtn` and `nativeAd`, may be absent, so they are tested before
// each use. The object references bound with Field are used without a test and have to be present.
void Home::Describe(Schema<Home>& schema) {
    schema.Field("bottom", &Home::bottom);
    schema.Field("notiSpin", &Home::notiSpin);
    schema.Field("notiDaily", &Home::notiDaily);
    schema.Optional("challengeBtn", &Home::challengeBtn);
    schema.Field("filter", &Home::filter);
    schema.Field("spinTemp", &Home::spinTemp);
    schema.Field("icon", &Home::icon);
    schema.Field("spinPos", &Home::spinPos);
    schema.Optional("nativeAd", &Home::nativeAd);
    schema.Field("delayTut", &Home::delayTut);
    schema.Field("delayScale", &Home::delayScale);
    schema.Action("OnClickDrink", &Home::OnClickDrink);
    schema.Action("PlayChallenge", &Home::PlayChallenge);
    schema.Action("OnClickKitchen", &Home::OnClickKitchen);
    schema.Action("OnClickCelendar", &Home::OnClickCelendar);
    schema.Action("OnClickSpin", &Home::OnClickSpin);
    schema.Action("OnClickDailyRewardBtn", &Home::OnClickDailyRewardBtn);
    schema.Action("OnClickShare", &Home::OnClickShare);
    schema.Action("OnClickSetting", &Home::OnClickSetting);
    schema.Action("OnClickDailyTask", &Home::OnClickDailyTask);
    schema.Action("OnClickSelectLevel", &Home::OnClickSelectLevel);
    schema.Action("OnClickShopCoin", &Home::OnClickShopCoin);
}

void Home::PostInit() {
    Instance = this;
    // A 1080 by 2400 screen has an aspect of 0.45, below 0.5625, so the bar shrinks to 0.8. An
    // exact 9:16 screen keeps the full size because the comparison is strict.
    const float scale = Camera::Main().Aspect() < kNarrowAspect ? kNarrowBottomScale : 1;
    bottom->SetLocalScale(scale);
}

// Coming back and going away

void Home::SetUp() {
    // Taps stay locked until SetToDIYPos reports arrival. Without an IngameController there is
    // nothing to wait for, and the early return below unlocks the menu.
    canClick = false;
    SoundManager::Instance->StopMusic();
    SoundManager::Instance->PlayMusic(SFX::menutheme);
    isStarted = false;
    // Comes before the gem count is read, so that a ticket granted now can already light the spin
    // badge.
    GrantFreeSpinTicket();
    notiSpin->SetActive(CoinManager::Instance->currentGem() > 0);
    if (KitchenController::Instance) KitchenController::Instance->HideTable();
    if (!IngameController::Instance) {
        canClick = true;
        return;
    }
    IngameController::Instance->Clear();
    // A report with `arrived` false leaves the menu locked.
    IngameController::Instance->SetToDIYPos([self = Ref(this)](bool arrived) {
        if (self && arrived) self->canClick = true;
    });
}

// Adds one gem as a spin ticket once 30 minutes have passed since the last spin. After a spin at
// 10:00, a return at 10:29 gives nothing and one at 10:30 gives the ticket. A last spin time that
// cannot be parsed gives nothing. The claimed flag, set along with the gem, keeps later returns
// from adding another while it stays set.
void Home::GrantFreeSpinTicket() {
    const auto lastSpin = DateTime::Parse(PrefInfo::GetNewLastSpinTime());
    if (!lastSpin || lastSpin->AddMinutes(kFreeTicketMinutes) > Now() || PrefInfo::IsClaimedReward()) return;
    PrefInfo::SetClaimedReward(true);
    CoinManager::Instance->AddGem(1);
}

void Home::Show() {
    isStarted = false;
    if (spinTemp->ActiveSelf() && Prefs::GetInt(kFirstToHome) == 0) {
        // Stored before the tutorial starts, so a tutorial that is cut short is not repeated. The
        // task may begin before Active() below has run; its wait for an enabled canvas covers that
        // gap.
        Prefs::SetInt(kFirstToHome, 1);
        StartTask(DoShowTutAsync());
    }
    if (challengeBtn) challengeBtn->SetActive(PrefInfo::usingDailyChallenge() && spinTemp->ActiveSelf());
    if (IngameController::Instance) IngameController::Instance->SetEmoDance();
    notiDaily->SetActive(CheckNotiDaily());
    if (!showRemoveInter && PrefInfo::IsUsingAd()) {
        // Set even if the panel is then held back by the two checks below, so the offer is
        // considered once per Home object. While ads are not in use the flag stays clear and the
        // next Show looks again.
        showRemoveInter = true;
        if (PrefInfo::IsRemoteRemoveInter() && !RemoveInterPanel::IsTemporaryDisableInter()) {
            PanelManager::Open<RemoveInterPanel>();
        }
    }
    Active();
}

void Home::Deactive() {
    Object().SetActive(false);
    isStarted = false;
}

// Only triggers the animation; the object is not switched off here.
void Home::Hide() {
    if (!Object().ActiveSelf()) return;
    if (auto* animator = Object().Get<Animator>()) animator->SetTrigger("hide");
}

void Home::Active() {
    Object().SetActive(true);
    isStarted = false;
}

void Home::ShowNativeAd() {
    if (nativeAd) nativeAd->SetActive(true);
}

void Home::HideNativeAd() {
    if (nativeAd) nativeAd->SetActive(false);
}

// Wipes the whole preference store, not just the keys of this screen, so the tutorial flag goes
// too.
void Home::ClearALl() {
    Prefs::DeleteAll();
}

// Presents are looked up by index, not by day. A streak of 3 checks presents 0 and 1 (days 1 and
// 3) and skips present 2 (day 7). If no reached present is unclaimed, the answer rests on whether
// today is done.
bool Home::CheckNotiDaily() {
    const int streak = PrefInfo::GetDoneStreak();
    for (int present = 0; present < static_cast<int>(std::size(kStreakPresents)); ++present) {
        if (streak >= kStreakPresents[present] && !PrefInfo::IsClaimedDailyReward(present)) return true;
    }
    return PrefInfo::GetDayInfo(Now().Date()) != kDayDone;
}

// The first visit flies a free spin ticket to the spin button.

Task<> Home::ShowSpinTutorial(float iconSize) {
    // The badge goes dark for the flight and lights up when the ticket lands.
    notiSpin->SetActive(false);
    filter->SetActive(true);
    spinTemp->SetActive(true);
    spinTemp->SetSize(Vec2{kTutorialStartSize});
    Canvas& canvas = spinTemp->Get<Canvas>() ? *spinTemp->Get<Canvas>() : spinTemp->Add<Canvas>();
    // The sorting values below are set only once the canvas is active and enabled.
    co_await WaitUntil([&canvas] { return canvas.IsActiveAndEnabled(); });
    canvas.overrideSorting = true;
    canvas.sortingLayer = SortingLayer::FireWork;
    canvas.sortingOrder = kTutorialOrder;
    spinTemp->SetPosition(icon->Position());
    if (spinTemp->ChildCount() > 0) {
        GameObject& glow = spinTemp->Child(0);
        glow.SetLocalScale(0);
        // With the default delays the glow grows for 1.2 - 0.4 = 0.8 seconds and is full 0.4
        // seconds before the ticket starts to fly.
        Tweens::Scale(glow, 1, delayTut - delayScale);
    }
    SoundManager::Instance->PlaySFX(SFX::coinSFX);
    co_await Delay(delayTut);
    Ref<GameObject> ticket = spinTemp;
    // Not awaited, so it runs alongside the flight. Shrinking takes 0.3 seconds and flying 0.4, so
    // the ticket has its final size before it lands.
    Tweens::Value(*spinTemp, kTutorialStartSize, iconSize, kTutorialShrinkSeconds,
                  [ticket](float size) { ticket->SetSize(Vec2{size}); });
    const Vec2 start = spinTemp->LocalPosition();
    // The spline starts from a local position, so the target's world position is brought into the
    // space of the ticket's parent.
    const Vec2 end = spinTemp->Parent()->WorldTransform().Inverse().Apply(spinPos->Position());
    co_await Tweens::MoveSpline(*spinTemp, {start, start, {-228, -351}, end, {-320, -300}}, kTutorialFlightSeconds)
        .Finished();
    filter->SetActive(false);
    notiSpin->SetActive(true);
    canvas.overrideSorting = false;
}

// The menu

void Home::OnClickDrink() {
    // Clearing `canClick` drops a second tap; SetUp gives it back when the menu returns.
    if (!canClick || isStarted) return;
    canClick = false;
    SoundManager::Instance->StopMusic();
    GameController::Instance->SetUp(0, GameMode::Mode0, false, false);
    MonsterSoundController::Instance->PlayRandomSFX(kDrinkVoiceVolume);
    SoundManager::Instance->PlayMusic(SFX::theme, kThemeVolume);
    Deactive();
}

// `challenge` must be the number of a GameMode, as it is cast without a check. With no hearts left
// the heart panel opens instead and no game starts.
void Home::PlayChallenge(int challenge) {
    if (HeartManager::Instance->GetHeart() <= 0) {
        PanelManager::Open<HeartPanel>();
        return;
    }
    const auto mode = static_cast<GameMode>(challenge);
    Controller::Instance->PlayChallenge(PrefInfo::GetTotalUnlockedLevel(mode), mode, true);
    SoundManager::Instance->StopMusic();
}

void Home::OnClickKitchen() {
    if (!ClickOnce(canClick, SFX::homeClick)) return;
    const Ref<Home> self = this;
    PanelManager::GetPanel<SelectKitchenLevelPanel>([self](SelectKitchenLevelPanel& list) {
        list.SetUp();
        // The menu stays visible until the list has been delivered and set up, so there is no
        // empty screen in between.
        if (self) self->Deactive();
    });
}

void Home::OnClickCelendar() {
    if (!ClickOnce(canClick)) return;
    PanelManager::GetPanel<CelendarPanel>([self = Ref(this)](CelendarPanel& panel) {
        panel.SetUp(false);
        if (self) self->Deactive();
    });
    AskForInterstitial();
}

void Home::OnClickSpin() {
    if (!ClickOnce(canClick)) return;
    // The wheel opens without a Deactive, so the menu stays active behind it.
    PanelManager::Open<NewSpinPanel>();
    AskForInterstitial();
}

void Home::OnClickDailyRewardBtn() {
    if (!Click(canClick)) return;
    UIDailyGiftPanel::Instance->SetUp();
    Deactive();
}

void Home::OnClickShare() {
    if (!canClick) return;
    // Locks the menu only while the panel is being fetched. It is unlocked once the panel is set
    // up, whereas the native ad waits for the panel to hide.
    canClick = false;
    HideNativeAd();
    PanelManager::GetPanel<SharePanel>([self = Ref(this)](SharePanel& panel) {
        panel.SetUp();
        if (!self) return;
        self->canClick = true;
        panel.hidePanel.Add([self] {
            if (self) self->ShowNativeAd();
        });
    });
    AskForInterstitial();
}

void Home::OnClickSetting() {
    if (!ClickOnce(canClick)) return;
    HideNativeAd();
    PanelManager::GetPanel<NewSettingPanel>([self = Ref(this)](NewSettingPanel& panel) {
        panel.SetUp();
        // The native ad was hidden for the panel and comes back when the panel closes. `canClick`
        // is not given back here.
        panel.hidePanel.Add([self] {
            if (self) self->ShowNativeAd();
        });
    });
}

void Home::OnClickDailyTask() {
    if (!ClickOnce(canClick, SFX::homeClick)) return;
    HideNativeAd();
    PanelManager::GetPanel<MessagePanel>([self = Ref(this)](MessagePanel& panel) {
        panel.SetUp("This feature is coming soon", "MESSAGE");
        if (!self) return;
        // Only a message is shown, so the menu unlocks as soon as it is up.
        self->canClick = true;
        panel.hidePanel.Add([self] {
            if (self) self->ShowNativeAd();
        });
    });
}

void Home::OnClickSelectLevel() {
    // Opens the list for Mode0, the same mode that OnClickDrink starts.
    if (SelectLevelPanel::Instance) SelectLevelPanel::Instance->SetUp(GameMode::Mode0);
    Deactive();
}

void Home::OnClickShopCoin() {
    Deactive();
}

}  // namespace slurpkin
