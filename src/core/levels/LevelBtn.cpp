/*
 * Shows one numbered level as locked, current or done, and starts it on a click. SetUp works out
 * the state and stores isLock, which OnClick reads later, so new progress shows only after another
 * SetUp.
 */
#include "core/levels/LevelBtn.h"

#include <algorithm>

#include "core/kit/Click.h"
#include "core/levels/LevelManager.h"
#include "core/levels/LevelPages.h"
#include "core/levels/SelectLevelPanel.h"
#include "core/services/MasterControl.h"
#include "core/session/Controller.h"
#include "core/wallet/HeartPanel.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace slurpkin {

SLURPKIN_COMPONENT(LevelBtn);

void LevelBtn::Describe(Schema<LevelBtn>& schema) {
    schema.Field("levelDoneTmp", &LevelBtn::levelDoneTmp);
    schema.Field("levelCurrentTmp", &LevelBtn::levelCurrentTmp);
    schema.Field("currentObj", &LevelBtn::currentObj);
    schema.Field("doneObj", &LevelBtn::doneObj);
    schema.Field("lockObj", &LevelBtn::lockObj);
    schema.Optional("bossObj", &LevelBtn::bossObj);
    schema.Action("OnClick", &LevelBtn::OnClick);
}

// Caps the reached level at the mode's total. With 10 reached, 9 is done, 10 current and 11
// locked; with 100 reached in a mode of 70 levels, 70 is current.
LevelBtn::State LevelBtn::StateOf(int level, GameMode mode, int reached) {
    const int playable = std::min(LevelManager::GetTotalLevel(mode), reached);
    // Nothing is locked in this state: levels past the current one count as done too.
    if (MasterControl::Instance && MasterControl::Instance->adsState == AdsState::AdsTest) {
        return level == playable ? State::Current : State::Done;
    }
    return playable < level ? State::Locked : level == playable ? State::Current : State::Done;
}

void LevelBtn::SetUp(int newLevel, GameMode newMode) {
    if (newLevel > LevelManager::GetTotalLevel(newMode)) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    level = newLevel;
    mode = newMode;
    levelDoneTmp->SetText(level);
    levelCurrentTmp->SetText(level);
    const State state = StateOf(level, mode, LevelManager::ReachedLevel());
    isLock = state == State::Locked;
    isBoss = pages::IsBoss(level);
    lockObj->SetActive(state == State::Locked);
    currentObj->SetActive(state == State::Current);
    doneObj->SetActive(state == State::Done);
    if (bossObj) bossObj->SetActive(isBoss);
}

void LevelBtn::OnClick() {
    PlaySound(SFX::homeClick);
    if (!MasterControl::IsUnlockAll()) {
        // The lock is tested first, so a locked level does not bring up the hearts panel.
        // IsUnlockAll skips both tests.
        if (isLock || HeartPanel::OpenIfOutOfLives()) return;
    }
    if (SelectLevelPanel::Instance) SelectLevelPanel::Instance->Close();
    Controller::Instance->PlayChallenge(level, GameMode::Mode0, false);
}

}  // namespace slurpkin
