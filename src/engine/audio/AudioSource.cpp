/*
 * Runs one voice for the clip and a list of voices for the one-shots. `Update` moves their clocks
 * by unscaled time; `LateUpdate` then drops the spent ones and passes volume and speed on to the
 * mixer. Background and hold act through `Speed`, which becomes 0, so the pause flags of the
 * voices keep their values.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/scene/Use.h"

namespace slurpkin {
namespace {

struct AudioHold {
    bool held = false;
};

}  // namespace

SLURPKIN_COMPONENT(AudioSource);

void AudioSource::HoldAll(bool held) {
    Use<AudioHold>().held = held;
}

float AudioSource::Speed() const {
    return inBackground || Use<AudioHold>().held ? 0 : std::fmax(pitch, 0.0f);
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Optional("clip", &AudioSource::clip);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("pitch", &AudioSource::pitch);
    schema.Field("loop", &AudioSource::loop);
}

void AudioSource::SetClip(AudioClip value) {
    clip = std::move(value);
    // The voice holds the clip it was started with, so it has to go too.
    voice.reset();
}

void AudioSource::Play() {
    // Only a paused voice with something left goes on; one that is playing starts again from 0.
    if (!voice || !voice->paused || voice->IsOver()) PlayFrom(0);
    UnPause();
}

void AudioSource::PlayFrom(float seconds) {
    // Seven seconds into a clip of three starts at 1, and a negative position starts at 0.
    if (clip) voice.emplace(clip, loop, 1, std::fmod(std::fmax(seconds, 0.0f), clip.Length()));
}

void AudioSource::PlayOneShot(const AudioClip& shot, float scale) {
    // Built in place, as a `Voice` can be neither copied nor moved.
    if (shot) oneShots.emplace_back(shot, false, scale);
}

void AudioSource::Stop() {
    voice.reset();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return (voice && voice->IsPlaying()) || std::ranges::any_of(oneShots, &Voice::IsPlaying);
}

float AudioSource::Position() const {
    return voice && !voice->IsOver() ? voice->Position() : 0;
}

void AudioSource::Update() {
    const float seconds = Time::UnscaledDeltaTime() * Speed();
    if (voice) voice->Advance(seconds);
    for (Voice& shot : oneShots) shot.Advance(seconds);
}

void AudioSource::LateUpdate() {
    if (voice && voice->IsSpent()) voice.reset();
    oneShots.remove_if([](const Voice& shot) { return shot.IsSpent(); });
    if (voice) voice->Sync(volume, Speed());
    for (Voice& shot : oneShots) shot.Sync(volume, Speed());
}

void AudioSource::OnApplicationPause(bool paused) {
    inBackground = paused;
    // No frame follows in the background, so the mixer is told now.
    LateUpdate();
}

void AudioSource::SetPaused(bool paused) {
    if (voice) voice->paused = paused;
    for (Voice& shot : oneShots) shot.paused = paused;
}

}  // namespace slurpkin
