/*
 * Plays one-shot effects on one audio source and music on another, and asks the saved switches
 * when a sound is requested. An effect sounds at once or waits in a list of delayed routines; a
 * change of tune cuts straight over or runs as a single fade routine. Each new tune goes through
 * StartMusic, and a fade still under way is cancelled first, so that two routines never pull at
 * the same volume.
 */
#include "core/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace slurpkin {
namespace {

constexpr float kDelayedBoost = 0.15f;
constexpr float kDuckedVolume = 0.1f;
constexpr float kContinuedVolume = 0.5f;
/// For the way down, and again for the way up.
constexpr float kFadeSeconds = 0.5f;

bool IsSoundOn() {
    return Prefs::GetFlag("SoundOn", true);
}

bool IsMusicOn() {
    return Prefs::GetFlag("MusicOn", true);
}

}  // namespace

SLURPKIN_COMPONENT(SoundManager);

void SoundManager::Describe(Schema<SoundManager>& schema) {
    schema.Field("sfxPlayer", &SoundManager::sfxPlayer);
    schema.Field("musicPlayer", &SoundManager::musicPlayer);
    schema.Required("soundPrefab", &SoundManager::soundPrefab);
}

void SoundManager::Awake() {
    if (!Instance) Instance = this;
}

void SoundManager::PlaySFX(SFX name, float vol, float time) {
    PlaySFX(soundPrefab.GetClip(name), vol, time);
}

void SoundManager::PlaySFX(const AudioClip& clip, float vol, float time) {
    // The switch is asked here, at the request. A delayed effect that passed this check still
    // sounds if the switch is turned off in the meantime.
    if (!clip || !IsSoundOn()) return;
    if (time == 0) {
        sfxPlayer->PlayOneShot(clip, vol);
        return;
    }
    // Routines that have ended are dropped before a new one is added; otherwise the list would
    // grow with each delayed effect until StopSFX.
    std::erase_if(delaySFX, [](const Routine& routine) { return !routine.IsRunning(); });
    delaySFX.push_back(Invoke(time, [this, clip, vol] { sfxPlayer->PlayOneShot(clip, vol + kDelayedBoost); }));
}

void SoundManager::StopSFX() {
    for (const Routine& routine : delaySFX) routine.Stop();
    delaySFX.clear();
    sfxPlayer->Stop();
}

void SoundManager::PlayMusic(SFX name, float vol) {
    // Only music that is heard needs a fade out. From silence the tune starts at the requested
    // volume at once, and a name without a clip leaves the source as it was.
    if (IsMusicPlaying()) {
        ChangeMusic(name, vol);
    } else if (const AudioClip clip = soundPrefab.GetClip(name)) {
        CancelFade();
        musicPlayer->volume = vol;
        StartMusic(clip);
    }
}

void SoundManager::ChangeMusic(SFX name, float vol, bool noFade, bool useTime) {
    if (!IsMusicOn()) return;
    // Also when the tune stays: a fade that had begun to leave it would otherwise arrive at the wrong one.
    CancelFade();
    const AudioClip clip = soundPrefab.GetClip(name);
    if (clip == musicPlayer->Clip()) {
        musicPlayer->volume = vol;
        if (!IsMusicPlaying()) musicPlayer->Play();
    } else if (noFade) {
        musicPlayer->volume = vol;
        // The position is read before StartMusic swaps the clip, so the new tune takes over at the
        // second the old one had reached.
        StartMusic(clip, useTime ? musicPlayer->Position() : 0);
    } else {
        fadeMusic = StartRoutine(FadeChangeMusic(clip, vol));
    }
}

void SoundManager::StopMusic() {
    if (IsMusicPlaying()) musicPlayer->volume = kDuckedVolume;
}

void SoundManager::PauseMusic() {
    musicPlayer->Pause();
}

void SoundManager::ContinueMusic() {
    if (IsMusicPlaying()) {
        musicPlayer->volume = kContinuedVolume;
    } else {
        musicPlayer->UnPause();
    }
}

bool SoundManager::IsMusicPlaying() const {
    return musicPlayer->IsPlaying();
}

float SoundManager::ChangeVolumn(float vol) {
    return std::exchange(musicPlayer->volume, vol);
}

void SoundManager::PauseAll() {
    sfxPlayer->Pause();
    musicPlayer->Pause();
}

void SoundManager::PlayAll() {
    sfxPlayer->Play();
    if (IsMusicOn()) musicPlayer->Play();
}

void SoundManager::ChangePitch(float pitch) {
    sfxPlayer->pitch = pitch;
    musicPlayer->pitch = pitch;
}

Task<> SoundManager::FadeChangeMusic(AudioClip clip, float vol) {
    Log::Info("ISISIS:{}", isChanging);
    while (isChanging) co_await NextFrame();
    isChanging = true;

    const float from = musicPlayer->volume;
    while (musicPlayer->volume > 0) {
        // The step is scaled by the starting volume, so the way down lasts kFadeSeconds from any
        // level: from 0.5, a frame of 0.1 s takes off 0.1 * 0.5 / 0.5 = 0.1, which makes five
        // frames or half a second.
        musicPlayer->volume = MoveTowards(musicPlayer->volume, 0, Time::DeltaTime() * from / kFadeSeconds);
        co_await NextFrame();
    }
    StartMusic(clip);
    while (musicPlayer->volume < vol) {
        musicPlayer->volume = MoveTowards(musicPlayer->volume, vol, Time::DeltaTime() * vol / kFadeSeconds);
        co_await NextFrame();
    }
    musicPlayer->volume = vol;
    isChanging = false;
}

// A routine stopped halfway never reaches the line that clears isChanging. Without clearing it
// here, the next fade would wait for it forever.
void SoundManager::CancelFade() {
    fadeMusic.Stop();
    isChanging = false;
}

void SoundManager::StartMusic(const AudioClip& clip, float fromSeconds) {
    musicPlayer->SetClip(clip);
    musicPlayer->PlayFrom(fromSeconds);
    // With music off the tune is still set and started, then held, so that it can be resumed later
    // from this place.
    if (!IsMusicOn()) musicPlayer->Pause();
}

}  // namespace slurpkin
