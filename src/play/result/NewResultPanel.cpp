/*
 * Shows the result of a drink or a kitchen level, pays its coins and gems, and leads to what comes
 * next. SetUp picks the variant: a drink gets the wheel, whose pointer sets the coin multiplier,
 * while a kitchen level gets its progress first and its content when ShowContent is called.
 * FixedUpdate keeps the multiplier and the amount in step with the pointer until the wheel's coins
 * are paid. Payments are worked out at the press and carried by value, so they still arrive if the
 * panel has gone. `canClick` is shared by most of the buttons, so one way out shuts the others.
 */
#include "play/result/NewResultPanel.h"

#include <algorithm>
#include <cmath>

#include "ads/adapter/IronSouceManager.h"
#include "ads/share/SharePanel.h"
#include "core/kit/Click.h"
#include "core/kit/EffectManager.h"
#include "core/kit/Navigation.h"
#include "core/levels/LevelManager.h"
#include "core/panels/BackButtonController.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "core/services/MasterControl.h"
#include "core/session/Controller.h"
#include "core/session/GameController.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/FlyReward.h"
#include "daily/wheels/NewSpinPanel.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "play/drink/IngameController.h"
#include "play/kitchen/KitchenController.h"
#include "play/kitchen/ResultProgress.h"
#include "play/kitchen/SelectKitchenLevelPanel.h"

namespace slurpkin {
namespace {

constexpr std::string_view kFreeTrialSpinKey = "FreeTrialSpin";
constexpr std::string_view kFirstToHomeKey = "FirstToHome";

constexpr int kGemBonus = 25;
constexpr int kFlyingIcons = 15;
constexpr float kGemBonusDelay = 0.1f;
constexpr float kFireworkVolume = 0.5f;
constexpr float kPayVolume = 1;
constexpr float kBumpScale = 1.25f;
constexpr float kBumpSeconds = 0.18f;

/// The coin button stands beside the wheel's button after a drink, alone after a kitchen level.
constexpr float kCoinButtonDrinkX = -121;
constexpr float kCoinButtonKitchenX = 0;

/// The wheel's sectors, by their far edge in degrees from straight up.
struct Sector {
    float below;
    int multiplier;
};
// Kept in rising order, because the search takes the first sector whose edge lies beyond the
// angle. An edge belongs to the next sector: exactly 11 degrees gives 5.
constexpr Sector kSectors[] = {{11, 10}, {41, 5}, {78, 3}};
constexpr int kOuterMultiplier = 2;

}  // namespace

SLURPKIN_COMPONENT(NewResultPanel);

void NewResultPanel::Describe(Schema<NewResultPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("anim", &NewResultPanel::anim);
    schema.Field("watchAdsBtn", &NewResultPanel::watchAdsBtn);
    schema.Field("watchAdsBtn2", &NewResultPanel::watchAdsBtn2);
    schema.Field("replayBtn", &NewResultPanel::replayBtn);
    schema.Field("replayBtn2", &NewResultPanel::replayBtn2);
    schema.Field("nextBtn", &NewResultPanel::nextBtn);
    schema.Field("diyMode", &NewResultPanel::diyMode);
    schema.Field("lrBtn", &NewResultPanel::lrBtn);
    schema.Field("homeBtn", &NewResultPanel::homeBtn);
    schema.Field("pauseBtn", &NewResultPanel::pauseBtn);
    schema.Field("content", &NewResultPanel::content);
    schema.Field("newEndGame", &NewResultPanel::newEndGame);
    schema.Field("oldEndGame", &NewResultPanel::oldEndGame);
    schema.Field("filter", &NewResultPanel::filter);
    schema.Field("pointer", &NewResultPanel::pointer);
    schema.Field("pointerAnim", &NewResultPanel::pointerAnim);
    schema.Field("coinMultiText", &NewResultPanel::coinMultiText);
    schema.Field("adsSpin", &NewResultPanel::adsSpin);
    schema.Field("freeSpin", &NewResultPanel::freeSpin);
    schema.Field("gemPanel", &NewResultPanel::gemPanel);
    schema.Field("gemBonus", &NewResultPanel::gemBonus);
    schema.Field("gemBonus2", &NewResultPanel::gemBonus2);
    schema.Optional("progressObj", &NewResultPanel::progressObj);
    schema.Field("nativeAds", &NewResultPanel::nativeAds);
    schema.Field("settingImg", &NewResultPanel::settingImg);
    schema.Optional("coinText", &NewResultPanel::coinText);
    schema.Action("WatchAds", &NewResultPanel::WatchAds);
    schema.Action("WatchAds2", &NewResultPanel::WatchAds2);
    schema.Action("Retry", &NewResultPanel::Retry);
    schema.Action("Next", &NewResultPanel::Next);
    schema.Action("Retry2", &NewResultPanel::Retry2);
    schema.Action("ToHome", &NewResultPanel::ToHome);
    schema.Action("LRMode", &NewResultPanel::LRMode);
    schema.Action("DIYMode", &NewResultPanel::DIYMode);
    schema.Action("OnClickShare", &NewResultPanel::OnClickShare);
    schema.Action("OnClickSpin", &NewResultPanel::OnClickSpin);
    schema.Action("OpenPause", &NewResultPanel::OpenPause);
    schema.Action("PlayNormalMode", &NewResultPanel::PlayNormalMode);
    schema.Action("PlayChallengeMode", &NewResultPanel::PlayChallengeMode);
    schema.Action("ToShop", &NewResultPanel::ToShop);
    schema.Action("SkipEndGame", &NewResultPanel::SkipEndGame);
    schema.Action("ShowContent", &NewResultPanel::ShowContent);
}

// The wheel is the same on both sides, so the angle is folded to 0 to 180 degrees from straight
// up: -30 becomes 30 and gives 5, 350 becomes 10 and gives 10, and 270 becomes 90, past the last
// edge, and gives 2.
int NewResultPanel::MultiplierAt(float degrees) {
    float fromUp = std::fmod(std::abs(degrees), 360.0f);
    if (fromUp > 180) fromUp = 360 - fromUp;
    for (const Sector& sector : kSectors) {
        if (fromUp < sector.below) return sector.multiplier;
    }
    return kOuterMultiplier;
}

void NewResultPanel::SetUp(long coins, int level, int plusProgress, int assetID) {
    FitMenuIcon(*settingImg);
    multiCoin = kOuterMultiplier;
    // Set before ShowVariant, which for a drink multiplies it at once for the first amount on the
    // wheel.
    earnedCoin = static_cast<int>(coins);
    if (coinText) coinText->SetText(earnedCoin);
    watchAdsBtn->interactable = true;
    watchAdsBtn2->interactable = true;
    anim->SetEnabled(true);

    ShowVariant(level);
    // BonusGems reads this object's active state, so it has to be on before the gem flight starts
    // or a payment is made.
    gemPanel->SetActive(true);
    gemBonus->SetActive(true);
    gemBonus2->SetActive(true);
    canClick = true;

    // A drink has no progress to show, and its layout may come without a progress object. A
    // kitchen level requires one, so the other branch uses it untested.
    if (level < 0) {
        if (progressObj) progressObj->Hide();
        filter->SetEnabled(false);
        filter->Object().SetActive(false);
    } else {
        filter->Object().SetActive(true);
        filter->SetEnabled(true);
        progressObj->SetUp(level, plusProgress, assetID);
    }
    Active();

    PlaySound(SFX::firework, kFireworkVolume);
    if (EffectManager::Instance) EffectManager::Instance->PlayFireWork();
    PlaySound(SFX::rewardSFX, 1);
    StartRoutine(FlyGemBonus());
    if (IronSouceManager::Instance) IronSouceManager::Instance->ReLoadCollapBanner();
}

// A level of -1 stands for a drink, and 0 or more is a kitchen level. Level 0 gets the next button
// but not `diyMode`, which starts at level 1.
void NewResultPanel::ShowVariant(int level) {
    const bool drink = level == -1;
    // Set first, as `diyMode` below reads this button's own state.
    lrBtn->SetActive(PrefInfo::IsUnlockLRmode());
    replayBtn->SetActive(drink);
    replayBtn2->SetActive(!drink);
    nextBtn->SetActive(level >= 0);
    // After a kitchen level the content stays off until ShowContent.
    content->SetActive(drink);
    diyMode->SetActive(level > 0 && lrBtn->ActiveSelf());
    nativeAds->SetActive(false);
    homeBtn->SetActive(true);
    pauseBtn->SetActive(false);

    GameObject& coinButton = watchAdsBtn->Object();
    // Only x depends on the variant; y stays as it was laid out.
    coinButton.SetLocalPosition({drink ? kCoinButtonDrinkX : kCoinButtonKitchenX, coinButton.LocalPosition().y});
    if (drink) {
        ShowWheel();
    } else {
        newEndGame->SetActive(false);
        oldEndGame->SetActive(true);
    }
}

void NewResultPanel::ShowWheel() {
    pointerAnim->SetEnabled(true);
    newEndGame->SetActive(true);
    oldEndGame->SetActive(false);
    const int freeSpins = Prefs::GetInt(kFreeTrialSpinKey);
    const bool free = freeSpins < kFreeSpins;
    adsSpin->SetActive(!free);
    freeSpin->SetActive(free);
    // A free spin is counted when it is offered, not when it is taken, so leaving the panel uses
    // it up as well.
    if (free) Prefs::SetInt(kFreeTrialSpinKey, freeSpins + 1);
    // Gives the button a correct amount before the first FixedUpdate.
    ReadPointer();
}

Task<> NewResultPanel::FlyGemBonus() {
    co_await Delay(kGemBonusDelay);
    // The gems are read after the delay, so a gem panel switched off by then sends nothing.
    if (const int gems = BonusGems()) FlyGems(kFlyingIcons, &Object(), gems);
}

void NewResultPanel::FixedUpdate() {
    // Once the wheel has paid, its button is off and the amount stays at what was paid.
    if (watchAdsBtn2->interactable && pointer->ActiveInHierarchy()) ReadPointer();
}

void NewResultPanel::ReadPointer() {
    const int multiplier = MultiplierAt(pointer->Rotation());
    // Compared before the new value is stored, so the bump plays on a change of sector and not on
    // every step.
    if (multiplier != multiCoin) {
        // The amount jumps as the pointer crosses into another sector.
        GameObject& amount = coinMultiText->Object();
        // A bump still running would pull at the same scale as the new one.
        Tweens::Cancel(amount);
        amount.SetLocalScale(kBumpScale);
        Tweens::Scale(amount, 1, kBumpSeconds).SetEase(Ease::OutBack);
    }
    multiCoin = multiplier;
    coinMultiText->SetText(multiCoin * earnedCoin);
}

// For a kitchen result, as the progress object is optional and isn't tested here or in
// GetProgressItemPos.
void NewResultPanel::ShowProgressPreview() {
    progressObj->ShowProgressItem();
}

Vec2 NewResultPanel::GetProgressItemPos() const {
    return progressObj->GetProgressItemPos();
}

// The second half of a kitchen result's opening: the content that ShowVariant held back comes in
// while the filter closes, and the native ad is turned on with it.
void NewResultPanel::ShowContent() {
    anim->SetTrigger("ReOpen");
    content->SetActive(true);
    filter->SetTrigger("Close");
    nativeAds->SetActive(true);
}

void NewResultPanel::WatchAds() {
    const Ref<NewResultPanel> self = this;
    // Fixed before the video starts, so nothing that happens to the panel meanwhile changes what
    // is paid.
    const Payment payment{earnedCoin, BonusGems()};
    GrantAfterVideo([self, payment] { OnReward(self, payment); }, "ADS_Reward_Coin");
}

void NewResultPanel::WatchAds2() {
    // The pointer is stopped before it is read, so the payment matches the sector it rests in: 120
    // coins at 5 pay 600.
    pointerAnim->SetEnabled(false);
    ReadPointer();
    const Ref<NewResultPanel> self = this;
    const Payment payment{multiCoin * earnedCoin, BonusGems()};
    // ShowWheel turns `adsSpin` off for a free spin, which pays at once without a video.
    if (!adsSpin->ActiveSelf()) {
        OnReward2(self, payment);
        return;
    }
    GrantAfterVideo([self, payment] { OnReward2(self, payment); }, "ADS_Reward_SpinCoin");
}

int NewResultPanel::BonusGems() const {
    return gemPanel->ActiveSelf() ? kGemBonus : 0;
}

// The panel may be gone when the video ends. The coins then fly without a starting object, and
// both amounts come from the payment rather than from the panel.
void NewResultPanel::OnReward(Ref<NewResultPanel> self, Payment payment) {
    if (self) self->watchAdsBtn->interactable = false;
    FlyCoins(kFlyingIcons, self ? &self->Object() : nullptr, payment.coins, kCoinSound, [payment] {
        if (payment.gems > 0) CoinManager::Instance->AddHint(payment.gems);
    });
}

void NewResultPanel::OnReward2(Ref<NewResultPanel> self, Payment payment) {
    // This also ends the reading in FixedUpdate, so the amount on show holds while the coins fly.
    if (self) self->watchAdsBtn2->interactable = false;
    // The wheel's coins ring once, as they set off.
    PlaySound(SFX::coinSFX, kPayVolume);
    // The next drink starts only from this panel, and only while nothing else has taken it.
    FlyCoins(kFlyingIcons, self ? &self->Object() : nullptr, payment.coins, kNoSound, [self, payment] {
        if (self) self->Retry();
        if (payment.gems > 0) CoinManager::Instance->AddHint(payment.gems);
    });
}

void NewResultPanel::Retry() {
    if (!ClickOnce(canClick)) return;
    Close();
    GameController::Instance->SetUp(0, GameMode::Mode0, false, false);
}

void NewResultPanel::Next() {
    if (!ClickOnce(canClick)) return;
    Deactive();
    // Goes by the saved kitchen level, whereas Retry2 repeats the one the controller is on.
    KitchenController::Instance->OnSelectLevel(PrefInfo::GetKitchenLevel(), false);
}

void NewResultPanel::Retry2() {
    if (!ClickOnce(canClick)) return;
    Deactive();
    KitchenController::Instance->OnSelectLevel(KitchenController::Instance->CurrentLevel(), false);
}

void NewResultPanel::ToHome() {
    if (!ClickOnce(canClick)) return;
    Deactive();
    GameController::Instance->Close();
    AskForInterstitial();
    ReturnToHome();
    FireBaseManager::LogEvent("Endgame_Pet");
}

void NewResultPanel::LRMode() {
    if (!ClickOnce(canClick)) return;
    if (IngameController::Instance) IngameController::Instance->ClearDIY();
    const Ref<NewResultPanel> self = this;
    // The panel leaves once the list has been set up, so it covers the wait for the list to open.
    PanelManager::GetPanel<SelectKitchenLevelPanel>([self](SelectKitchenLevelPanel& list) {
        list.SetUp();
        if (self) self->Deactive();
    });
}

void NewResultPanel::DIYMode() {
    if (!ClickOnce(canClick)) return;
    Deactive();
    GameController::Instance->SetUp(0, GameMode::Mode0, false, false);
}

void NewResultPanel::OnClickShare() {
    if (!ClickOnce(canClick)) return;
    if (IngameController::Instance) IngameController::Instance->ClearWaitAnim();
    PanelManager::Open<SharePanel>();
    // Sharing doesn't leave this panel, so the clicks that ClickOnce took are given back at once.
    canClick = true;
    AskForInterstitial();
}

void NewResultPanel::OnClickSpin() {
    if (!ClickOnce(canClick)) return;
    Prefs::SetInt(kFirstToHomeKey, 1);
    // The spin gives this panel its clicks back when it closes.
    PanelManager::Open<NewSpinPanel>();
}

void NewResultPanel::OpenPause() {
    if (!Click(canClick)) return;
    OpenPauseOrSettings();
    AskForInterstitial();
}

void NewResultPanel::PlayNormalMode() {
    Close();
    // The unlocked count can't lead past the last level: with 40 levels and 41 unlocked, level 40
    // starts.
    const int level =
        std::min(LevelManager::GetTotalLevel(GameMode::Mode0), PrefInfo::GetTotalUnlockedLevel(GameMode::Mode0));
    GameController::Instance->SetUp(level, GameMode::Mode0, false, false);
}

void NewResultPanel::PlayChallengeMode() {
    Close();
    bool isFirst = false;
    const int row = Controller::IsAtUnlockLevel(GameController::Instance->currentLevel, isFirst);
    if (row == -1) return;
    // Rows count from 0 and the modes here from 1, so row 0 gives the mode with value 1.
    const auto mode = static_cast<GameMode>(row + 1);
    GameController::Instance->SetUp(PrefInfo::GetTotalUnlockedLevel(mode), mode, false, false);
}

void NewResultPanel::ToShop() {
    PlaySound(SFX::clickSFX);
    Close();
    AskForInterstitial();
    GameController::Instance->Clear();
}

void NewResultPanel::SkipEndGame() {
    // Adds the controller's amount directly, with no flight and no multiplier.
    CoinManager::Instance->AddCoin(GameController::Instance->currentEarnedCoin);
}

void NewResultPanel::Close() {
    // A payment that lands during the close animation must not start a drink from here.
    canClick = false;
    if (progressObj) progressObj->Close();
    // The closing animation needs the animator running.
    anim->SetEnabled(true);
    if (BackButtonController::Instance && !BackButtonController::Instance->canBack)
        BackButtonController::Instance->canBack = true;
    OnClose();
    // Named through the base, since a plain Close() here would call this method again without end.
    NewPanel::Close();
}

}  // namespace slurpkin
