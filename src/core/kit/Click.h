#pragma once

#include "core/sound/SFX.h"

namespace slurpkin {

class AudioClip;

/// Plays one of the shared effects, if the scene has a `SoundManager`.
void PlaySound(SFX sound, float volume = 1);
/// Plays a screen's own clip the same way, `delay` seconds from now.
void PlaySound(const AudioClip& clip, float volume = 1, float delay = 0);

/// The guard of a button that may be used again at once: `if (!Click(canClick)) return;`. An accepted click sounds.
[[nodiscard]] bool Click(bool canClick, SFX sound = SFX::clickSFX);

/// The guard of a button that starts a flow: as `Click`, and it clears `canClick`, which that flow sets again.
[[nodiscard]] bool ClickOnce(bool& canClick, SFX sound = SFX::clickSFX);

}  // namespace slurpkin
