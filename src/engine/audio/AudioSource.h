#pragma once

#include <list>
#include <optional>

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// Plays its clip, and any number of overlapping one-shots, in real time: the time scale does not touch it. What a
/// frame starts or changes is heard from that frame's end. It is silent in the background, and stops when switched off.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);
    /// While held, every source stands still, as in the background.
    static void HoldAll(bool held);

    const AudioClip& Clip() const { return clip; }
    /// Stops the clip before.
    void SetClip(AudioClip value);

    /// Goes on after a pause, and otherwise starts the clip anew.
    void Play();
    /// Starts the clip at a position, which wraps round its length.
    void PlayFrom(float seconds);
    /// `scale` multiplies the source's volume.
    void PlayOneShot(const AudioClip& shot, float scale = 1);

    // These act on the clip and the one-shots alike.
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    void Stop();
    bool IsPlaying() const;

    /// Seconds into the clip; 0 when it is stopped.
    float Position() const;

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

    /// May exceed 1.
    float volume = 1;
    /// The speed of playing; at 0 everything stands still.
    float pitch = 1;
    /// Read when the clip starts.
    bool loop = false;

private:
    void SetPaused(bool paused);
    float Speed() const;

    AudioClip clip;
    std::optional<Voice> voice;
    std::list<Voice> oneShots;
    bool inBackground = false;
};

}  // namespace slurpkin
