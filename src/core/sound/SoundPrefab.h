#pragma once

#include <vector>

#include "core/sound/SFX.h"
#include "engine/audio/AudioClip.h"

namespace slurpkin {

template <class T>
class Schema;

struct Sound {
    static void Describe(Schema<Sound>& schema);

    AudioClip clip;
    SFX name{};
};

/// The table of the shared sounds: a clip for each `SFX`, and three lists to draw from.
struct SoundPrefab {
    static void Describe(Schema<SoundPrefab>& schema);

    /// The clip of the last entry of that name; none when there is no such entry.
    AudioClip GetClip(SFX name) const;
    AudioClip GetCoinClip() const;
    AudioClip GetWinClip() const;
    AudioClip GetLoseClip() const;

    std::vector<Sound> clips;
    std::vector<AudioClip> coinClips;
    std::vector<AudioClip> winClips;
    std::vector<AudioClip> loseClips;
};

/// One of the clips, each as likely as the next; none from an empty list.
AudioClip DrawClip(const std::vector<AudioClip>& clips);

}  // namespace slurpkin
