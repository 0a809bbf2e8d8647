/*
 * Binds the sound table to its described fields and finds clips in it, by name for the shared
 * sounds and by chance for coins, wins and losses. A search without a match gives an empty clip
 * instead of failing, and SoundManager::PlaySFX passes over such a clip.
 */
#include "core/sound/SoundPrefab.h"

#include <algorithm>

#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

void Sound::Describe(Schema<Sound>& schema) {
    schema.Required("name", &Sound::name);
    schema.Field("clip", &Sound::clip);
}

void SoundPrefab::Describe(Schema<SoundPrefab>& schema) {
    schema.Field("clips", &SoundPrefab::clips);
    schema.Field("coinClips", &SoundPrefab::coinClips);
    schema.Field("winClips", &SoundPrefab::winClips);
    schema.Field("loseClips", &SoundPrefab::loseClips);
}

AudioClip SoundPrefab::GetClip(SFX name) const {
    // Searching from the back lets a later entry replace an earlier one of the same name.
    const auto last =
        std::find_if(clips.rbegin(), clips.rend(), [name](const Sound& sound) { return sound.name == name; });
    return last != clips.rend() ? last->clip : AudioClip{};
}

AudioClip SoundPrefab::GetCoinClip() const {
    return DrawClip(coinClips);
}

AudioClip SoundPrefab::GetWinClip() const {
    return DrawClip(winClips);
}

AudioClip SoundPrefab::GetLoseClip() const {
    return DrawClip(loseClips);
}

AudioClip DrawClip(const std::vector<AudioClip>& clips) {
    return clips.empty() ? AudioClip{} : Random::Pick(clips);
}

}  // namespace slurpkin
