/*
 * Shows how a challenge drink was judged and offers the ways on. SetUp picks the win or lose
 * objects, fills the level's row and marks the character and each ordered item from the manager's
 * last judgement. Next, replay, skip and the coin video share canClick, so one choice is taken at
 * a time. The two video choices go through AskForVideo, which either runs the granted step or
 * gives the buttons back. Each of these choices calls DailyChallengeManager before it closes the
 * panel.
 */
#include "daily/challenge/ResultChallengePanel.h"

#include "ads/adapter/IronSouceManager.h"
#include "ads/share/SharePanel.h"
#include "core/kit/Click.h"
#include "core/kit/Navigation.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/GrantAfterVideo.h"
#include "core/services/MasterControl.h"
#include "core/session/GameController.h"
#include "core/wallet/FlyReward.h"
#include "daily/NoVideoAnswer.h"
#include "daily/challenge/DailyChallengeManager.h"
#include "daily/challenge/DailyLevelController.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "play/drink/IngameController.h"

namespace slurpkin {
namespace {

constexpr int kFlyingCoins = 10;

}  // namespace

SLURPKIN_COMPONENT(ResultChallengePanel);

void ResultChallengePanel::Describe(Schema<ResultChallengePanel>& schema) {
    schema.Base<Panel>();
    schema.Field("winObj", &ResultChallengePanel::winObj);
    schema.Field("loseObj", &ResultChallengePanel::loseObj);
    schema.Field("lrMode", &ResultChallengePanel::lrMode);
    schema.Field("dailyLevel", &ResultChallengePanel::dailyLevel);
    schema.Field("resultMonster", &ResultChallengePanel::resultMonster);
    schema.Field("resultItem", &ResultChallengePanel::resultItem);
    schema.Optional("rowPlay", &ResultChallengePanel::rowPlay);
    schema.Field("x", &ResultChallengePanel::x);
    schema.Field("y", &ResultChallengePanel::y);
    schema.Action("OnClickNExt", &ResultChallengePanel::OnClickNExt);
    schema.Action("OnClickReplay", &ResultChallengePanel::OnClickReplay);
    schema.Action("OnclickSkip", &ResultChallengePanel::OnclickSkip);
    schema.Action("OnClickWatchAd", &ResultChallengePanel::OnClickWatchAd);
    schema.Action("OnClickShare", &ResultChallengePanel::OnClickShare);
    schema.Action("OpenPause", &ResultChallengePanel::OpenPause);
    schema.Action("DIYMode", &ResultChallengePanel::DIYMode);
}

void ResultChallengePanel::SetUp(int level, bool isWin) {
    canClick = true;
    lrMode->SetActive(PrefInfo::IsUnlockLRmode());
    winObj->SetActive(isWin);
    loseObj->SetActive(!isWin);
    dailyLevel->SetUp(level);
    if (rowPlay) rowPlay->SetActive(false);
    CheckResult(level);
    Show();
    if (IronSouceManager::Instance) IronSouceManager::Instance->ReLoadCollapBanner();
}

void ResultChallengePanel::CheckResult(int level) {
    const DailyChallengeManager& challenge = *DailyChallengeManager::Instance;
    constexpr int kCharacter = 6;
    // A match is marked with y and a miss with x, here for the character and below for the items.
    // It is the same comparison that gives the character's hit in OnCheckResult.
    resultMonster->sprite = PrefInfo::GetCurID(kCharacter) == PrefInfo::GetIconDailyID(level) ? y : x;
    const size_t items = challenge.GetCurrentLevelData(level).size();
    for (size_t i = 0; i < resultItem.size(); ++i) {
        // Marks beyond the order would mark nothing.
        resultItem[i]->Object().SetActive(i < items);
        // The index must stay below the order's size, because GetResultitem throws past the end of
        // the judged list. With two items and four marks, marks 2 and 3 are hidden and never
        // looked up.
        if (i < items) resultItem[i]->sprite = challenge.GetResultitem(static_cast<int>(i)) ? y : x;
    }
}

void ResultChallengePanel::OnClickNExt() {
    if (!ClickOnce(canClick)) return;
    DailyChallengeManager::Instance->OnNext();
    Close();
}

void ResultChallengePanel::OnClickReplay() {
    if (!ClickOnce(canClick)) return;
    DailyChallengeManager::Instance->OnReplay();
    Close();
}

// The level is skipped only in the granted step. Until the video is answered canClick stays used
// up, so no other button can move the game on meanwhile.
void ResultChallengePanel::OnclickSkip() {
    if (!ClickOnce(canClick)) return;
    AskForVideo(
        [](Ref<ResultChallengePanel> self) {
            DailyChallengeManager::Instance->OnSkip();
            self->Close();
        },
        "REWARDAD_SKIP_CHALLENGE");
}

void ResultChallengePanel::OnClickWatchAd() {
    if (!ClickOnce(canClick)) return;
    AskForVideo([](Ref<ResultChallengePanel> self) { OnReward(self); }, "REWARDAD_RESULT_CHALLENGE");
}

void ResultChallengePanel::AskForVideo(void (*grant)(Ref<ResultChallengePanel>), std::string eventName) {
    const Ref<ResultChallengePanel> self = this;
    // Raised before the request, so that an answer arriving at once finds it set and can lower it.
    waitingVideo = true;
    GrantAfterVideo(
        [self, grant] {
            // The answer may come after the panel is gone; then there is nothing left to close,
            // and the granted step is not run.
            if (!self) return;
            self->waitingVideo = false;
            grant(self);
        },
        std::move(eventName),
        [self] {
            // A refusal gives the buttons back, but not on a panel that is already closing, where
            // a click could start a second way on.
            if (!self || self->closing) return;
            self->waitingVideo = false;
            self->canClick = true;
        });
    // No answer at all must not leave the buttons dead.
    OnNoVideoAnswer([self] { return !self || !self->waitingVideo; },
                    [self] {
                        self->waitingVideo = false;
                        self->canClick = true;
                    });
}

// The flags change before the base class closes, so a refusal that arrives late finds closing set
// and leaves the buttons off.
void ResultChallengePanel::Close() {
    closing = true;
    waitingVideo = false;
    canClick = false;
    NewPanel::Close();
}

// Moving on waits for the callback handed to FlyCoins, so the panel stays open until that runs.
// The panel is checked again there, because it may have gone in the meantime.
void ResultChallengePanel::OnReward(Ref<ResultChallengePanel> self) {
    FlyCoins(kFlyingCoins, self ? &self->Object() : nullptr, kVideoCoins, kCoinSound, [self] {
        if (!self) return;
        DailyChallengeManager::Instance->OnNext();
        self->Close();
    });
}

void ResultChallengePanel::OnClickShare() {
    if (!ClickOnce(canClick)) return;
    if (IngameController::Instance) IngameController::Instance->ClearWaitAnim();
    PanelManager::Open<SharePanel>();
    // The result stays open behind the share panel, so its buttons are enabled again at once.
    canClick = true;
    AskForInterstitial();
}

void ResultChallengePanel::OpenPause() {
    PlaySound(SFX::clickSFX);
    OpenPauseOrSettings();
    AskForInterstitial();
}

void ResultChallengePanel::DIYMode() {
    // Tests and clears the flag by hand instead of through ClickOnce, and the click sound follows
    // once the ordinary game has been set up.
    if (!canClick) return;
    canClick = false;
    Deactive();
    GameController::Instance->SetUp(0, GameMode::Mode0, false, false);
    PlaySound(SFX::clickSFX);
}

}  // namespace slurpkin
