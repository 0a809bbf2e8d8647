#pragma once

#include "engine/audio/AudioClip.h"

namespace slurpkin {

/// One playing of one clip. Its state follows the frame clock, so the game behaves alike with and without a device;
/// where there is one, `Sync` has a source of the mixer do the same. Destroying it silences it.
class Voice {
public:
    Voice(AudioClip clip, bool loop, float volume, float startSeconds = 0);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Advance(float seconds);
    /// `gain` multiplies the voice's own volume. At a pitch of 0 it stands still.
    void Sync(float gain, float pitch);

    float Position() const { return position; }
    bool IsPlaying() const { return !paused && !IsOver(); }
    bool IsOver() const { return !loop && position >= clip.Length(); }
    /// Over, and the mixer, which may be a little behind the clock, has nothing left of it either.
    bool IsSpent() const;

    bool paused = false;

private:
    void Connect();
    int MixerState() const;

    AudioClip clip;
    bool loop;
    float volume;
    float startSeconds;
    float position;
    unsigned source = 0;
};

}  // namespace slurpkin
