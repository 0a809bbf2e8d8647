/*
 * Turns a button's flag into a yes or no for its handler. `ClickOnce` clears the flag before
 * `Click` judges its old value, so a second tap gets false and no sound.
 */
#include "core/kit/Click.h"

#include <utility>

#include "core/sound/SoundManager.h"

namespace slurpkin {

void PlaySound(SFX sound, float volume) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX(sound, volume);
}

void PlaySound(const AudioClip& clip, float volume, float delay) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX(clip, volume, delay);
}

bool Click(bool canClick, SFX sound) {
    if (canClick) PlaySound(sound);
    return canClick;
}

bool ClickOnce(bool& canClick, SFX sound) {
    return Click(std::exchange(canClick, false), sound);
}

}  // namespace slurpkin
