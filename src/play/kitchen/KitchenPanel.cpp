/*
 * Moves the row of step marks along with the picks and gates the buttons with two flags. SetUp
 * clears both flags and asks the drink controller to bring the creature to its place; the callback
 * sets them, and from then on SetCanClick can pause and resume the buttons. Each OnSelected
 * finishes the current mark and lights the next, until the last pick locks the buttons through
 * OnDone. The button handlers test the gate before they hand over to another mode, panel or the
 * hint video.
 */
#include "play/kitchen/KitchenPanel.h"

#include "ads/adapter/IronSouceManager.h"
#include "core/data/LevelLeftRight.h"
#include "core/kit/Click.h"
#include "core/kit/Navigation.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/GrantAfterVideo.h"
#include "core/session/GameController.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/drink/IngameController.h"
#include "play/kitchen/BubbleControll.h"
#include "play/kitchen/KitchenController.h"
#include "play/kitchen/KitchenGame.h"
#include "play/kitchen/ProgressBar.h"
#include "play/kitchen/SelectKitchenLevelPanel.h"

namespace slurpkin {
namespace {

// The row of step marks: each is this wide, with this gap, and a long row is drawn smaller.
constexpr float kMarkPitch = 106;
constexpr float kMarkGap = 9;
constexpr int kLongRow = 3;
constexpr float kLongRowScale = 0.8f;
/// The level tag sits just past the last mark.
constexpr Vec2 kTagPlace{64, 0};
/// The tutorial's hand taps the right bubble. The bubbles stand in the scene and spread with the screen, so the hand
/// follows the bubble rather than a place on the panel; it rests a little below the bubble's middle.
constexpr int kTutorialBubble = 1;
constexpr Vec2 kTutorialHandOffset{0, -20};

}  // namespace

SLURPKIN_COMPONENT(KitchenPanel);

void KitchenPanel::Describe(Schema<KitchenPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("curLevelText", &KitchenPanel::curLevelText);
    schema.Field("nextLevelText", &KitchenPanel::nextLevelText);
    schema.Field("progress", &KitchenPanel::progress);
    schema.Field("progressRect", &KitchenPanel::progressRect);
    schema.Field("tagLevelRect", &KitchenPanel::tagLevelRect);
    schema.Field("tagNextLevel", &KitchenPanel::tagNextLevel);
    schema.Field("selectSprite", &KitchenPanel::selectSprite);
    schema.Field("doneSprite", &KitchenPanel::doneSprite);
    schema.Field("doneTag", &KitchenPanel::doneTag);
    schema.Field("lrBtn", &KitchenPanel::lrBtn);
    schema.Field("lrModeBtn", &KitchenPanel::lrModeBtn);
    schema.Field("hintBtn", &KitchenPanel::hintBtn);
    schema.Field("tutPanel", &KitchenPanel::tutPanel);
    schema.Field("tutHand", &KitchenPanel::tutHand);
    schema.Field("settingImg", &KitchenPanel::settingImg);
    schema.Action("OnClickList", &KitchenPanel::OnClickList);
    schema.Action("OnClickLRmode", &KitchenPanel::OnClickLRmode);
    schema.Action("OnClickPause", &KitchenPanel::OnClickPause);
    schema.Action("ShowHint", &KitchenPanel::ShowHint);
}

void KitchenPanel::SetUp(int currentLevel, const LevelLeftRight& data, bool isUsingHint) {
    FitMenuIcon(*settingImg);
    tutPanel->SetActive(false);
    isReady = false;
    canClick = false;
    curProgress = 0;
    // Levels count from 0 but are shown from 1, so level 0 shows 1 and 2.
    curLevelText->SetText(currentLevel + 1);
    nextLevelText->SetText(currentLevel + 2);
    if (PrefInfo::IsUnlockLRmode()) lrModeBtn->SetActive(true);

    // The creature may arrive after this panel is gone, so the callback holds a Ref and tests it
    // before touching the flags.
    const Ref<KitchenPanel> self = this;
    if (IngameController::Instance) {
        IngameController::Instance->SetToLRPos([self](bool ready) {
            if (!self || !ready) return;
            self->isReady = true;
            self->canClick = true;
        });
    }
    // A hint needs a result to aim at.
    hintBtn->SetActive(PrefInfo::usingHint() && !isUsingHint && currentLevel != 0 &&
                       !PrefInfo::isDoneLevel(currentLevel) && KitchenController::HasUnfoundResult(currentLevel, data));
    SetUpProgress(static_cast<int>(data.steps.size()));
    Show();
    if (IronSouceManager::Instance) IronSouceManager::Instance->ReLoadCollapBanner();
}

void KitchenPanel::SetUpProgress(int total) {
    // Takes off the done tag that OnDone put on for the level before.
    tagNextLevel->overrideSprite = {};
    totalProgress = total;
    // The last mark has no gap after it: three marks take 106 * 3 - 9 = 309. Four take 415 and are
    // drawn at 0.8, which is 332.
    progressRect->SetSize({kMarkPitch * static_cast<float>(total) - kMarkGap, progressRect->Size().y});
    progressRect->SetLocalScale(total > kLongRow ? kLongRowScale : 1);
    for (int i = 0; i < std::ssize(progress); ++i) {
        if (i < total) {
            progress[i]->SetEnable();
        } else {
            progress[i]->SetDisable();
        }
    }
    // Guards the indexing below: without steps, or with more steps than marks, there is no last
    // mark to carry the tag.
    if (total <= 0 || total > std::ssize(progress)) return;
    // As a child of the last mark the tag follows it wherever the row puts it. The parent is set
    // first because the anchored place is relative to it.
    tagLevelRect->SetParent(&progress[total - 1]->Object());
    tagLevelRect->SetAnchoredPosition(kTagPlace);
    progress[0]->SetOnSelect(selectSprite);
}

void KitchenPanel::SetCanClick(bool value) {
    // Before the creature is ready a call changes nothing, so no caller can open the buttons
    // early.
    if (isReady) canClick = value;
}

void KitchenPanel::OnSelected() {
    HideTut();
    // The bounds tests here and below let the count go on past the marks that exist, so the end is
    // still found by the number of steps. With three steps, the first two picks light marks 1 and
    // 2, and the third makes the count 3 and calls OnDone.
    if (curProgress < std::ssize(progress)) progress[curProgress]->SetOnDone(doneSprite);
    ++curProgress;
    if (curProgress == totalProgress) {
        OnDone();
    } else if (curProgress < std::ssize(progress)) {
        progress[curProgress]->SetOnSelect(selectSprite);
    }
}

void KitchenPanel::OnDone() {
    // Only the gate closes; isReady stays set, so a later SetCanClick(true) can open it again.
    canClick = false;
    tagNextLevel->overrideSprite = doneTag;
}

void KitchenPanel::ShowTut() {
    tutPanel->SetActive(true);
    // HideTut does not bring the hint button back; the next SetUp decides on it again.
    hintBtn->SetActive(false);
    PlaceTutorialHand();
}

void KitchenPanel::PlaceTutorialHand() {
    if (!KitchenController::Instance) return;
    const Ref<KitchenGame> game = KitchenController::Instance->Game();
    // The hand stays where it is when there is no scene or no right bubble to point at.
    if (!game || std::ssize(game->bubbles) <= kTutorialBubble) return;
    // The world position comes first, since it puts the hand on the bubble; the offset is then
    // added in the panel's local units.
    tutHand->SetPosition(game->bubbles[kTutorialBubble]->Object().Position());
    tutHand->SetLocalPosition(tutHand->LocalPosition() + kTutorialHandOffset);
}

void KitchenPanel::HideTut() {
    tutPanel->SetActive(false);
}

// The buttons

void KitchenPanel::OnClickList() {
    if (!Click(canClick)) return;
    GameController::Instance->SetUp(0, GameMode::Mode0, false, false);
    Deactive();
    AskForInterstitial();
}

void KitchenPanel::OnClickLRmode() {
    if (!Click(canClick)) return;
    // The list arrives through a callback, so the gate is closed now to keep a second tap from
    // asking for it again.
    canClick = false;
    KitchenController::Instance->Clear();
    const Ref<KitchenPanel> self = this;
    PanelManager::GetPanel<SelectKitchenLevelPanel>([self](SelectKitchenLevelPanel& list) {
        list.SetUp();
        // This panel goes away only after the list is set up, and only if it still exists by then.
        if (self) self->Deactive();
    });
    AskForInterstitial();
}

void KitchenPanel::OnClickPause() {
    if (!Click(canClick)) return;
    OpenPauseOrSettings();
    AskForInterstitial();
}

void KitchenPanel::ShowHint() {
    // No click of its own: the video, or the level starting over, answers the tap.
    if (!canClick) return;
    // The controller is looked up when the callback runs, not when the button is tapped, because
    // the player may have left the kitchen in between.
    GrantAfterVideo(
        [] {
            if (KitchenController::Instance) KitchenController::Instance->ShowHint();
        },
        "RewardAds_Hint");
}

}  // namespace slurpkin
