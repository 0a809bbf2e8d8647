/*
 * Shows whether a side mode is open and starts the level its saved progress has reached. OnEnable
 * chooses the picture and the badge anew whenever the button comes on, OnSelected checks the
 * progress again on a tap, and DoPopUpNoti scales the badge frame by frame.
 */
#include "core/levels/ModeButton.h"

#include <cmath>
#include <numbers>

#include "core/kit/Click.h"
#include "core/kit/MyDebug.h"
#include "core/saved/PrefInfo.h"
#include "core/services/MasterControl.h"
#include "core/session/Controller.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slurpkin {
namespace {

constexpr float kPulseStep = std::numbers::pi_v<float> / 20;
constexpr float kPulseDepth = 0.125f;

}  // namespace

SLURPKIN_COMPONENT(ModeButton);

void ModeButton::Describe(Schema<ModeButton>& schema) {
    schema.Field("mode", &ModeButton::mode);
    schema.Field("levelToUnlockMode", &ModeButton::levelToUnlockMode);
    schema.Field("text", &ModeButton::text);
    schema.Field("notiObj", &ModeButton::notiObj);
    schema.Field("currentSprite", &ModeButton::currentSprite);
    schema.Field("lockSprite", &ModeButton::lockSprite);
    schema.Field("unlockSprite", &ModeButton::unlockSprite);
    schema.Action("OnSelected", &ModeButton::OnSelected);
}

bool ModeButton::IsLocked() const {
    // Progress in the main mode decides: at the default of 15, a total of 14 keeps the button
    // locked and 15 opens it.
    return PrefInfo::GetTotalUnlockedLevel(GameMode::Mode0) < levelToUnlockMode;
}

void ModeButton::OnEnable() {
    currentSprite->sprite = IsLocked() ? lockSprite : unlockSprite;
    currentSprite->SetNativeSize();
    const int released = Controller::GetMaxLevel(mode);
    notiObj->SetActive(PrefInfo::GetTotalUnlockedLevel(mode) - 1 < released);
}

void ModeButton::OnSelected() {
    MyDebug::Log("Play level now");
    const int level = PrefInfo::GetTotalUnlockedLevel(mode);
    // Unlocking all skips both the lock and the limit of released levels. A refused tap ends here,
    // before the music stops or the click sounds.
    if (!MasterControl::IsUnlockAll() && (IsLocked() || level >= Controller::GetMaxLevel(mode))) return;
    Controller::Instance->PlayChallenge(level, mode, true);
    SoundManager::Instance->StopMusic();
    PlaySound(SFX::homeClick);
}

Task<> ModeButton::DoPopUpNoti() {
    for (float angle = kPulseStep;; angle += kPulseStep) {
        notiObj->SetLocalScale(1 + kPulseDepth * std::sin(angle));
        co_await NextFrame();
    }
}

}  // namespace slurpkin
