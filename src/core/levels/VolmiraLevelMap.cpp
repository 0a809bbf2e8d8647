/*
 * Plays one puzzle level on a copy of its map and reports how it ends. SetUp clears the last copy,
 * prepares the template once and attaches a new one. Finish and Lose both go through End, so
 * whichever comes first decides the level; a win goes to the GameController at once, a loss only
 * after the groan. ShowHint picks the kind of help by hintType.
 */
#include "core/levels/VolmiraLevelMap.h"

#include "core/levels/HintPanel.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Localization.h"

namespace slurpkin {
namespace {

constexpr float kLoseVolume = 0.8f;
/// Long enough for the groan to be heard before the level starts over.
constexpr float kLoseSeconds = 1;
constexpr float kWaitSeconds = 1;
constexpr int kStarsForASolve = 3;

}  // namespace

SLURPKIN_COMPONENT(VolmiraLevelMap);

void VolmiraLevelMap::Describe(Schema<VolmiraLevelMap>& schema) {
    schema.Base<LevelMap>();
    schema.Field("hintType", &VolmiraLevelMap::hintType);
    schema.Optional("hintSprite", &VolmiraLevelMap::hintSprite);
    schema.Action("OnClean", &VolmiraLevelMap::OnClean);
}

void VolmiraLevelMap::SetUp(int newLevel) {
    LevelMap::SetUp(newLevel);
    // The old copy goes before Attach makes the next, so that a retry does not leave two maps in
    // the scene.
    Clean();
    Init();
    Attach(tempMap);
    // Lets the map's pieces be dragged again, as MapPiece refuses while this is set.
    isFinished = false;
}

void VolmiraLevelMap::Clean() {
    // On the first set-up there is nothing to throw away yet, hence the tests.
    if (content) content->Destroy();
    if (dynamicContent) dynamicContent->Destroy();
    if (cloneMap) cloneMap->Destroy();
    cloneMap = nullptr;
    isAttached = false;
    cleaning = true;
}

void VolmiraLevelMap::Init() {
    // The template needs preparing only once, though SetUp comes here for every level start.
    if (std::exchange(isInit, true)) return;
    FindTempMap();
    if (dynamicObj) {
        dynamicObj->SetActive(false);
    } else {
        // A map without a dynamic part gets an empty one under the template.
        GameObject::Create("Dynamic", tempMap.Get());
    }
}

// Tests nothing itself: the call is the win, so a caller such as MapPiece must already know that
// the puzzle is solved.
void VolmiraLevelMap::Check() {
    // A level already won or lost ignores it: the end comes once.
    Finish();
}

void VolmiraLevelMap::Finish() {
    if (!End()) return;
    // A solved puzzle earns all its stars, which the session pays as coins.
    GameController::Instance->currentStar = kStarsForASolve;
    // Comes after the stars are set, so that the session finds them when it finishes the level.
    GameController::Instance->FinishLevel();
}

void VolmiraLevelMap::Lose() {
    if (End()) StartRoutine(DoLose());
}

Task<> VolmiraLevelMap::DoLose() {
    SoundManager::Instance->PlaySFX(SoundManager::Instance->soundPrefab.GetLoseClip(), kLoseVolume);
    co_await Delay(kLoseSeconds);
    GameController::Instance->GameOver();
}

Task<> VolmiraLevelMap::DoWait() {
    co_await Delay(kWaitSeconds);
}

void VolmiraLevelMap::ShowHint() {
    switch (hintType) {
        case HintType::Other:
            OnShowHint();
            break;
        case HintType::Image:
            HintPanel::Instance->SetUp(hintSprite, false);
            break;
        case HintType::Text: {
            const GameController& game = *GameController::Instance;
            // Text hints are looked up by main mode level, as in /Hint/Level7 for level 7. In a
            // side mode the request does nothing.
            if (game.currentMode != GameMode::Mode0) break;
            HintPanel::Instance->SetUp(Localization::Get("/Hint/Level" + std::to_string(game.currentLevel)), false);
            break;
        }
        case HintType::NoHint:
            break;
    }
}

}  // namespace slurpkin
