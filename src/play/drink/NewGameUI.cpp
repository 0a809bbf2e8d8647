/*
 * Runs the main panel of the drink level: it prepares the screen for each new drink, answers its
 * buttons and hands over to the result panels. SetUp starts a round and opens the click gate once
 * the creature is in place. The gate is two flags: canClick says whether a tap counts now, and
 * isReady whether SetCanClick and ShowAgain may change that. Work on the item tabs is passed on to
 * listCtrl. A win or a loss waits in the single routine handOver, which a new round or a newer
 * result stops, before the result opens and this panel deactivates.
 */
#include "play/drink/NewGameUI.h"

#include <functional>
#include <string_view>

#include "ads/adapter/IronSouceManager.h"
#include "ads/rules/MasterAdsController.h"
#include "ads/share/SharePanel.h"
#include "core/dialogs/NewSettingPanel.h"
#include "core/dialogs/PausePanel.h"
#include "core/kit/Click.h"
#include "core/kit/MyDebug.h"
#include "core/kit/Navigation.h"
#include "core/levels/ResultPanelFail.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/MasterControl.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "daily/calendar/CelendarPanel.h"
#include "daily/challenge/DailyChallengeManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "play/drink/IngameController.h"
#include "play/drink/ListController.h"
#include "play/drink/NewModePanel.h"
#include "play/drink/OrderPanel.h"
#include "play/kitchen/KitchenController.h"
#include "play/kitchen/SelectKitchenLevelPanel.h"
#include "play/result/NewResultPanel.h"

namespace slurpkin {
namespace {

// Without a manager the level counts as an ordinary one.
bool InChallenge() {
    return DailyChallengeManager::Instance && DailyChallengeManager::Instance->IsChallenge();
}

// Whether the kitchen has been unlocked by plays, announced by its fly-in, and offered at all.
constexpr std::string_view kKitchenUnlocked = "FirstTimeMode";
constexpr std::string_view kKitchenFlownIn = "FirstTimeShowMode";
constexpr std::string_view kKitchenOffered = "FirstShowNewMode";

/// The play at which the kitchen button first flies in, when more plays are needed to unlock it.
constexpr int kFlyInPlay = 2;
/// Banners fit only screens narrower than this.
constexpr float kBannerAspect = 0.75f;
constexpr float kCloseVolume = 0.5f;
constexpr float kClapDelaySeconds = 0.5f;

// The kitchen button's fly-in.
constexpr float kShrinkSeconds = 0.3f;
constexpr float kFlySeconds = 0.4f;
constexpr int kFlyInOrder = 10;
/// How far the flight bows upwards on its way, for its length.
constexpr float kFlightBow = 0.3f;

// The daily presents: the streak that earns each.
constexpr int kStreakPresents[] = {1, 3, 7};
/// The calendar's state of a day whose challenges are all done.
constexpr int kDayDone = 1;

}  // namespace

SLURPKIN_COMPONENT(NewGameUI);

void NewGameUI::Describe(Schema<NewGameUI>& schema) {
    schema.Base<Panel>();
    schema.Field("listCtrl", &NewGameUI::listCtrl);
    schema.Field("lrModeBtn", &NewGameUI::lrModeBtn);
    schema.Field("lrModeAnim", &NewGameUI::lrModeAnim);
    schema.Field("noti", &NewGameUI::noti);
    schema.Field("orderBtn", &NewGameUI::orderBtn);
    schema.Field("retryBtn", &NewGameUI::retryBtn);
    schema.Field("notiDaily", &NewGameUI::notiDaily);
    schema.Field("content", &NewGameUI::content);
    schema.Field("banner", &NewGameUI::banner);
    schema.Field("settingBtn", &NewGameUI::settingBtn);
    schema.Field("settingImg", &NewGameUI::settingImg);
    schema.Field("gameUIAnim", &NewGameUI::gameUIAnim);
    schema.Field("filter", &NewGameUI::filter);
    schema.Field("greenScr", &NewGameUI::greenScr);
    schema.Field("canvas", &NewGameUI::canvas);
    schema.Field("timeActiveResultPanel", &NewGameUI::timeActiveResultPanel);
    schema.Field("delayTut", &NewGameUI::delayTut);
    schema.Field("delayScale", &NewGameUI::delayScale);
    schema.Action("SetUp", &NewGameUI::SetUp);
    schema.Action("OpenPause", &NewGameUI::OpenPause);
    schema.Action("OnClickLRmode", &NewGameUI::OnClickLRmode);
    schema.Action("OnClickShare", &NewGameUI::OnClickShare);
    schema.Action("OnClickOrder", &NewGameUI::OnClickOrder);
    schema.Action("OnClickDailyChallenge", &NewGameUI::OnClickDailyChallenge);
    schema.Action("Retry", &NewGameUI::Retry);
    schema.Action("ToHome", &NewGameUI::ToHome);
    schema.Action("Skip", &NewGameUI::Skip);
    schema.Action("Back", &NewGameUI::Back);
}

// A new drink

void NewGameUI::SetUp() {
    // All three conditions must hold. A 9:16 screen, 0.5625, gets the banner; a 3:4 one, exactly
    // 0.75, does not.
    banner->SetActive(PrefInfo::IsUsingAd() && IronSouceManager::HasInternet() && Screen::Aspect() < kBannerAspect);
    // More than a badge: OnClickLRmode reads its active state as "the kitchen has not been played
    // yet".
    noti->SetActive(!PrefInfo::isPlayedLeftRightMode());
    notiDaily->SetActive(CheckNotiDaily());
    // The parent decides whether the badge can be seen at all, so the badge may be set without
    // regard to the challenge or the number of plays.
    notiDaily->Parent()->SetActive(PrefInfo::usingDailyChallenge() && PrefInfo::GetPlayTimes() > 1 && !InChallenge());
    // Starting over would end a challenge, which is judged before it can be tried again.
    retryBtn->SetActive(!InChallenge());
    FitMenuIcon(*settingImg);

    // From here until the callback below runs, SetCanClick and ShowAgain leave canClick as it is.
    isReady = false;
    listCtrl->Clear();
    lrModeBtn->SetActive(false);
    orderBtn->SetActive(false);
    if (KitchenController::Instance) KitchenController::Instance->HideTable();
    // The callback may come after the panel is gone, hence the check of self. Its bool argument is
    // ignored.
    const std::function<void(bool)> ready = [self = Ref(this)](bool) {
        if (!self) return;
        self->canClick = true;
        self->isReady = true;
    };
    if (IngameController::Instance) {
        IngameController::Instance->SetToDIYPos(ready);
    } else {
        // With no creature to wait for, the gate opens at once.
        ready(true);
    }

    if (PrefInfo::IsUnlockLRmode()) {
        // Must precede UnlockKitchen: ShowTutNewMode does nothing when this button is already
        // active, so an unlocked button does not fly in again.
        lrModeBtn->SetActive(true);
        lrModeAnim->SetEnabled(false);
    }
    if (PrefInfo::isUsingKitchen() && !InChallenge()) UnlockKitchen();
    // The two hang from the same corner, so this holds before the first layout too.
    if (!lrModeBtn->ActiveSelf()) orderBtn->SetAnchoredPosition(lrModeBtn->AnchoredPosition());

    Show();
    // A result still waiting from the drink before would otherwise open over the new one.
    handOver.Stop();
    if (IronSouceManager::Instance) IronSouceManager::Instance->ReLoadCollapBanner();
}

// Announces the kitchen at most once in each of two ways, with the stored flag written before the
// announcement. If 5 plays are required, the button flies in at play 2 and the pop-up comes at
// play 6, since the count must exceed the requirement. If 1 is required, play 2 already meets the
// first condition, and the pop-up takes precedence over the flight.
void NewGameUI::UnlockKitchen() {
    const int plays = PrefInfo::GetPlayTimes();
    if (plays > PrefInfo::GetRemoteRequirePlayKitchen() && Prefs::GetInt(kKitchenUnlocked) == 0) {
        Prefs::SetInt(kKitchenUnlocked, 1);
        PrefInfo::SetUnlockedLRmode();
        Prefs::SetInt(kKitchenOffered, 1);
        PanelManager::GetPanel<NewModePanel>([](NewModePanel& panel) {
            panel.SetUp("You have unlocked new play mode!", {}, "Play Now!", true, false, {});
        });
    } else if (plays == kFlyInPlay && Prefs::GetInt(kKitchenFlownIn) == 0) {
        Prefs::SetInt(kKitchenFlownIn, 1);
        PrefInfo::SetUnlockedLRmode();
        ShowTutNewMode({0, 0});
    }
}

// True when a present is earned but unclaimed, or when today's challenges are not all done. The
// index in kStreakPresents is also the present's id: a streak of 3 earns presents 0 and 1, so with
// only 0 claimed the answer is true. With both claimed, today's state decides.
bool NewGameUI::CheckNotiDaily() const {
    const int streak = PrefInfo::GetDoneStreak();
    for (int present = 0; present < std::ssize(kStreakPresents); ++present) {
        if (streak >= kStreakPresents[present] && !PrefInfo::IsClaimedDailyReward(present)) return true;
    }
    return PrefInfo::GetDayInfo(Today()) != kDayDone;
}

// The click gate

void NewGameUI::SetCanClick(bool value) {
    // Before the panel is ready and after BlockClicks the request is dropped, not remembered,
    // whether it is true or false.
    if (isReady) canClick = value;
}

void NewGameUI::BlockClicks() {
    // A build that ends after Done would otherwise let taps in again.
    canClick = false;
    // With this cleared too, SetCanClick and ShowAgain cannot reopen the gate; the callback of the
    // next SetUp does.
    isReady = false;
}

// Undoes TemporaryHide. The content comes back in any case, but taps count again only if the round
// is ready, so a return after Done shows the level without reopening it.
void NewGameUI::ShowAgain() {
    if (isReady) canClick = true;
    content->SetActive(true);
}

void NewGameUI::TemporaryHide() {
    content->SetActive(false);
}

void NewGameUI::ShowHideGreenBG() {
    greenScr->SetActive(!greenScr->ActiveSelf());
}

void NewGameUI::ShowHideUI() {
    // Any alpha above 0 counts as shown: 0.4 goes to 0, and the next call gives 1, not 0.4.
    canvas->SetAlpha(canvas->Alpha() > 0 ? 0 : 1);
}

void NewGameUI::ShowHintAnim() {
    // The animator stays off until Deactive turns it on again for the next showing.
    gameUIAnim->SetEnabled(false);
}

// To the item list

void NewGameUI::AcitveNextBtn() {
    listCtrl->ActiveBtn();
}

void NewGameUI::CheckBtn() {
    listCtrl->DeativeBtn();
}

Ref<GameObject> NewGameUI::GetTypeBtn(int id) const {
    return listCtrl->TypeBtn(id);
}

void NewGameUI::RefreshList() {
    listCtrl->RefreshList();
}

// The daily challenge's order

void NewGameUI::ShowOrderBtn() {
    orderBtn->SetActive(true);
}

void NewGameUI::ShowOrder() {
    // The button gives way to the open order; ShowOrderBtn brings it back.
    orderBtn->SetActive(false);
    PanelManager::Open<OrderPanel>(false);
}

// The buttons

void NewGameUI::AskForAdAfterFirstPlay() {
    // On the first play an ad is asked for only if the setting allows it; from the second play on
    // the setting no longer matters.
    if (PrefInfo::usingInterFirstPlay() || PrefInfo::GetPlayTimes() > 1) {
        MasterControl::Instance->adsController->ShowInterstitial(nullptr, true, false);
    }
}

void NewGameUI::OpenPause() {
    if (!Click(canClick)) return;
    OpenPauseOrSettings();
    AskForAdAfterFirstPlay();
}

// Takes one of three ways. While noti is active the kitchen is unplayed: with 3 plays required, a
// tap at play 3 gives the pop-up and one at play 4 starts kitchen level 0 directly. Once noti is
// off, the level list opens instead.
void NewGameUI::OnClickLRmode() {
    if (!canClick) return;
    lrModeAnim->SetEnabled(false);
    // Closed before any panel is asked for, so that a second tap cannot ask again before the
    // callback runs. The pop-up's callback reopens it because the level stays in use.
    canClick = false;
    const Ref<NewGameUI> self = this;
    if (noti->ActiveSelf() && PrefInfo::GetPlayTimes() <= PrefInfo::GetRemoteRequirePlayKitchen()) {
        // Not yet: the pop-up shows how far the kitchen is, over the level, which stays.
        PanelManager::GetPanel<NewModePanel>([self](NewModePanel& panel) {
            panel.SetUp("Need to play more", {}, "Play Now!", true, false, {});
            if (self) self->canClick = true;
        });
        return;
    }
    if (noti->ActiveSelf()) {
        noti->SetActive(false);
        KitchenController::Instance->OnSelectLevel(0, false);
        Deactive();
    } else {
        PanelManager::GetPanel<SelectKitchenLevelPanel>([self](SelectKitchenLevelPanel& list) {
            list.SetUp();
            if (self) self->Deactive();
        });
    }
    // Deactive may already have run above. Without an animator Hide calls it once more and relies
    // on its IsDeactivated check.
    Hide();
    AskForAdAfterFirstPlay();
}

void NewGameUI::OnClickShare() {
    if (!canClick) return;
    if (IngameController::Instance) IngameController::Instance->ClearWaitAnim();
    canClick = false;
    PanelManager::Open<SharePanel>();
    // Only the content is hidden and the panel stays active; ShowAgain restores the content and,
    // in a ready round, the taps.
    TemporaryHide();
    AskForAdAfterFirstPlay();
}

void NewGameUI::OnClickOrder() {
    if (!ClickOnce(canClick)) return;
    ShowOrder();
}

void NewGameUI::OnClickDailyChallenge() {
    if (!Click(canClick)) return;
    canClick = false;
    PanelManager::Open<CelendarPanel>(false);
}

void NewGameUI::Retry() {
    // It replaces the level, so it waits like every other tap of the level: not during a build, nor after Done.
    if (!Click(canClick)) return;
    canClick = false;
    GameController::Instance->Retry();
}

void NewGameUI::ToHome() {
    GameController::Instance->Close();
}

void NewGameUI::Skip() {
    PlaySound(SFX::clickSFX);
}

// The kitchen button's fly-in

void NewGameUI::ShowTutNewMode(Vec2 icon) {
    if (lrModeBtn->ActiveSelf()) return;
    StartRoutine(DoShowTutNewMode(icon));
}

// Grows the kitchen button at the given position, holds it there, then shrinks it while it flies
// to its corner. The filter, the sorting and noti are changed for the flight and put right at the
// end, so a new early exit would have to restore them too.
Task<> NewGameUI::DoShowTutNewMode(Vec2 icon) {
    if (NewModePanel::Instance) NewModePanel::Instance->Deactive();
    noti->SetActive(false);
    filter->SetActive(true);
    lrModeAnim->SetEnabled(false);
    GameObject& button = *lrModeBtn;
    // From its anchor, which holds before the first layout as well.
    const Vec2 restPlace = button.AnchoredPosition();
    button.SetActive(true);
    button.SetSize({tutSize, tutSize});
    // Above the panel, the dimming filter included, while it flies.
    Canvas& lift = button.Require<Canvas>();
    lift.overrideSorting = true;
    lift.sortingLayer = SortingLayer::FireWork;
    lift.sortingOrder = kFlyInOrder;

    button.SetPosition(icon);
    GameObject& face = button.Child(0);
    face.SetLocalScale(0);
    // The face reaches full size delayScale seconds before the wait below ends. With delayTut 2
    // and delayScale 0.5, it grows for 1.5 s and rests for 0.5 s.
    Tweens::Scale(face, 1, delayTut - delayScale).SetEase(Ease::OutBack);
    co_await Delay(delayTut);

    // Not awaited, so it runs alongside the flight. Shrinking takes 0.3 s and flying 0.4 s, so the
    // idle animation starts about 0.1 s before the landing.
    Tweens::Value(button, tutSize, restSize, kShrinkSeconds, [&button](float side) {
        button.SetSize({side, side});
    }).OnComplete([anim = lrModeAnim] {
        if (anim) anim->SetEnabled(true);
    });
    const Vec2 from = button.Position();
    // The goal is known only as an anchored position, while the spline needs the kind that
    // Position returns. The button is put at its goal to read that and put back with no wait
    // between, so the jump is not drawn.
    button.SetAnchoredPosition(restPlace);
    const Vec2 to = button.Position();
    button.SetPosition(from);
    // The middle point lies above the midpoint by 0.3 of the distance. From (0, 0) to (3, 4) the
    // distance is 5, so the flight passes through (1.5, 3.5).
    const Vec2 bow = (from + to) * 0.5f + Vec2{0, Distance(from, to) * kFlightBow};
    co_await Tweens::MoveSpline(button, {from, bow, to}, kFlySeconds).SetEase(Ease::InOutSine).Finished();
    // Ends on the anchor itself, so the button still sits right if the layout moved during the
    // flight.
    button.SetAnchoredPosition(restPlace);
    filter->SetActive(false);
    // Needed for more than looks: it sends the first tap down the unplayed way in OnClickLRmode.
    noti->SetActive(true);
    lift.overrideSorting = false;
}

// The hand-over to the result

void NewGameUI::ShowResult(int earnedCoin, int earnedCoinKitchen) {
    // An open settings or pause panel would otherwise stay up over the result.
    if (NewSettingPanel::Instance) NewSettingPanel::Instance->Close();
    if (PausePanel::Instance) PausePanel::Instance->Close();
    // Only one hand-over may wait at a time; a second call starts the delay afresh instead of
    // opening two results.
    handOver.Stop();
    handOver = StartRoutine(DoShowResult(earnedCoin, earnedCoinKitchen));
}

Task<> NewGameUI::DoShowResult(int earnedCoin, int earnedCoinKitchen) {
    co_await Delay(timeActiveResultPanel);
    OpenResult(earnedCoin, earnedCoinKitchen);
}

void NewGameUI::OpenResult(int earnedCoin, int earnedCoinKitchen) {
    SoundManager::Instance->PlaySFX(SFX::clap, 1, kClapDelaySeconds);
    // Both sums are passed in and the kitchen setting picks one; they are not added together.
    const int coins = PrefInfo::isUsingKitchen() ? earnedCoinKitchen : earnedCoin;
    // A drink's result is level -1.
    PanelManager::GetPanel<NewResultPanel>([coins, self = Instance](NewResultPanel& result) {
        result.SetUp(coins, -1, 0, -1);
        // Runs only once the result is set up, so the level stays visible until there is something
        // to replace it.
        if (self) self->Deactive();
    });
}

void NewGameUI::ShowResultFail(int level, int /*earnedCoin*/) {
    // The coins are cleared at once, before the delay, while the fail panel comes later. Sharing
    // handOver with ShowResult means that the later of the two calls wins.
    GameController::Instance->currentEarnedCoin = 0;
    handOver.Stop();
    handOver = StartRoutine(DoShowResultFail(level));
}

Task<> NewGameUI::DoShowResultFail(int level) {
    co_await Delay(timeActiveResultPanel);
    MyDebug::LogFormat("LEVEL FAILED {}", level);
    ResultPanelFail::Instance->SetUp(level);
    Deactive();
}

// Coming and going

void NewGameUI::Hide() {
    // With an animator only the closing trigger is sent here; without one the panel deactivates
    // immediately.
    if (ani) {
        ani->SetTrigger("Close");
    } else {
        Deactive();
    }
}

void NewGameUI::Active() {
    Object().SetActive(true);
}

void NewGameUI::Deactive() {
    // Several paths can end here for the same closing, and this lets the sound and the leaving of
    // the back stack happen once.
    if (IsDeactivated()) return;
    PlaySound(SFX::popUpClose, kCloseVolume);
    LeaveBackStack();
    // Undoes ShowHintAnim, which may have left the animator off.
    gameUIAnim->SetEnabled(true);
    NewPanel<NewGameUI>::Deactive();
}

}  // namespace slurpkin
