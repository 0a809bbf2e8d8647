/*
 * Keeps a playing position by the frame clock and has an OpenAL source follow it. `Advance` moves
 * the position; `Sync` makes the source once its buffer can be had, then brings gain, pitch and
 * state into line. Until then `source` is 0 and the voice runs, and may end, by the clock alone.
 */
#include "engine/audio/Voice.h"

#include <cmath>

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/AudioOutput.h"
#include "platform/Services.h"

namespace slurpkin {
namespace {

/// The mixer's own limit is 1.
constexpr float kMaxGain = 4;

}  // namespace

Voice::Voice(AudioClip clip, bool loop, float volume, float startSeconds)
    : clip(std::move(clip)), loop(loop), volume(volume), startSeconds(startSeconds), position(startSeconds) {}

Voice::~Voice() {
    if (source != 0) alDeleteSources(1, &source);
}

void Voice::Advance(float seconds) {
    if (!IsPlaying()) return;
    position += seconds;
    // In a clip of 3 seconds, 2.9 plus 0.2 wraps to 0.1.
    if (loop) position = std::fmod(position, clip.Length());
}

void Voice::Sync(float gain, float pitch) {
    const bool moving = !paused && pitch > 0;
    if (source == 0 && moving && !IsOver()) Connect();
    if (source == 0) return;

    alSourcef(source, AL_GAIN, std::fmax(gain * volume, 0.0f));
    if (moving) alSourcef(source, AL_PITCH, pitch);
    const int state = MixerState();
    // A stopped source is left alone: the mixer may reach the end before the clock does, and would
    // play the clip again.
    if (moving && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
    if (!moving && state == AL_PLAYING) alSourcePause(source);
}

bool Voice::IsSpent() const {
    return IsOver() && (source == 0 || MixerState() == AL_STOPPED);
}

// A clip that is still being decoded starts a few frames late, rather than without its beginning.
void Voice::Connect() {
    auto* output = FindService<AudioOutput>();
    const unsigned buffer = output != nullptr ? output->BufferFor(clip) : 0;
    if (buffer == 0) return;
    alGenSources(1, &source);
    if (source == 0) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(source, AL_MAX_GAIN, kMaxGain);
    // From the start position rather than `position`, which has moved on if the buffer came late.
    alSourcef(source, AL_SEC_OFFSET, startSeconds);
}

int Voice::MixerState() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace slurpkin
