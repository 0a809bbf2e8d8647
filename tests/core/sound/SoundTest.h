#pragma once

#include "core/sound/SoundManager.h"
#include "support/MixerTest.h"

namespace slurpkin {

/// The game's sound manager, with its real clips, on a mix that can be listened to.
class SoundTest : public MixerTest {
protected:
    SoundManager& sound = Instantiate({"core/sound/SoundManager"}).Require<SoundManager>();
};

}  // namespace slurpkin
