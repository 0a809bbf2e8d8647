#pragma once

#include <vector>

#include "core/sound/SoundPrefab.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class AudioSource;

/// The one player of effects and music, and the place where the player's two switches are honoured. Effects overlap on
/// one source; the music loops on another, which is never stopped, only paused, ducked or faded to another tune.
class SoundManager final : public Component {
public:
    static inline Ref<SoundManager> Instance;
    static void Describe(Schema<SoundManager>& schema);

    void Awake() override;

    /// `time` is a delay in seconds. A delayed effect plays a little louder.
    void PlaySFX(SFX name, float vol = 1, float time = 0);
    void PlaySFX(const AudioClip& clip, float vol = 1, float time = 0);
    /// Also drops the delayed effects.
    void StopSFX();

    /// Fades over from the music that plays. With music switched off, the tune waits at its start.
    void PlayMusic(SFX name, float vol = 1);
    /// `useTime` keeps the play position across a change without a fade.
    void ChangeMusic(SFX name, float vol = 1, bool noFade = false, bool useTime = false);
    /// Only ducks the music; it plays on.
    void StopMusic();
    void PauseMusic();
    /// Brings ducked music back up, or resumes paused music.
    void ContinueMusic();
    bool IsMusicPlaying() const;
    /// Sets the music's volume and returns the one before.
    float ChangeVolumn(float vol);

    void PauseAll();
    void PlayAll();
    /// Of effects and music. At 0 they stand still, as they do under a full-screen ad.
    void ChangePitch(float pitch);

    SoundPrefab soundPrefab;

private:
    Task<> FadeChangeMusic(AudioClip clip, float vol);
    void CancelFade();
    void StartMusic(const AudioClip& clip, float fromSeconds = 0);

    Ref<AudioSource> sfxPlayer;
    Ref<AudioSource> musicPlayer;
    std::vector<Routine> delaySFX;
    Routine fadeMusic;
    bool isChanging = false;
};

}  // namespace slurpkin
