/*
 * Plays the pet's clips through SoundManager, one method for each clip, so that callers choose
 * only the moment and, for most sounds, a delay. Volumes stay in here. The methods keep no state
 * except PlaySoapSound, which closes a flag behind itself and has a timer open it again.
 * SoundManager must exist before any of them is called, as its instance is used without a test.
 */
#include "pet/model/PetSoundControll.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

// These are relative to the 1 that is passed for clips such as the yawn, so the laugh is asked for
// at twice that level.
constexpr float kSnoreVolume = 0.7f;
constexpr float kLaughVolume = 2;
constexpr float kBubbleVolume = 0.6f;
// The scare sound has a fixed delay, as its method takes none from the caller.
constexpr float kScareDelay = 0.2f;
constexpr float kSoapPauseSeconds = 0.2f;

}  // namespace

SLURPKIN_COMPONENT(PetSoundControll);

void PetSoundControll::Describe(Schema<PetSoundControll>& schema) {
    schema.Field("hitSFX", &PetSoundControll::hitSFX);
    schema.Field("dizzySFX", &PetSoundControll::dizzySFX);
    schema.Field("touchBodySFX", &PetSoundControll::touchBodySFX);
    schema.Field("scareSFX", &PetSoundControll::scareSFX);
    schema.Field("angrySFX", &PetSoundControll::angrySFX);
    schema.Field("biteSFX", &PetSoundControll::biteSFX);
    schema.Field("chewSFX", &PetSoundControll::chewSFX);
    schema.Field("yawnSFX", &PetSoundControll::yawnSFX);
    schema.Field("snorSFX", &PetSoundControll::snorSFX);
    schema.Field("spawnItemSFX", &PetSoundControll::spawnItemSFX);
    schema.Field("laughSFX", &PetSoundControll::laughSFX);
    schema.Field("yeahSFX", &PetSoundControll::yeahSFX);
    schema.Field("bubbleSFX", &PetSoundControll::bubbleSFX);
    schema.Field("soapSFX", &PetSoundControll::soapSFX);
}

void PetSoundControll::PlayHitSound() const {
    SoundManager::Instance->PlaySFX(hitSFX);
}

void PetSoundControll::PlayDizzySound(float delay) const {
    SoundManager::Instance->PlaySFX(dizzySFX, 1, delay);
}

void PetSoundControll::PlayTouchSound() const {
    SoundManager::Instance->PlaySFX(touchBodySFX);
}

void PetSoundControll::PlayScareSound() const {
    SoundManager::Instance->PlaySFX(scareSFX, 1, kScareDelay);
}

void PetSoundControll::PlayAngrySound(float delay) const {
    SoundManager::Instance->PlaySFX(angrySFX, 1, delay);
}

void PetSoundControll::PlayBiteSound(float delay) const {
    SoundManager::Instance->PlaySFX(biteSFX, 1, delay);
}

void PetSoundControll::PlayChewSound(float delay) const {
    SoundManager::Instance->PlaySFX(chewSFX, 1, delay);
}

void PetSoundControll::PlayYawningSound(float delay) const {
    SoundManager::Instance->PlaySFX(yawnSFX, 1, delay);
}

void PetSoundControll::PlaySnoringSound(float delay) const {
    SoundManager::Instance->PlaySFX(snorSFX, kSnoreVolume, delay);
}

void PetSoundControll::PlaySpawnItemSound(float delay) const {
    SoundManager::Instance->PlaySFX(spawnItemSFX, 1, delay);
}

void PetSoundControll::PlayLaughSound(float delay) const {
    SoundManager::Instance->PlaySFX(laughSFX, kLaughVolume, delay);
}

void PetSoundControll::PlayYeahSound(float delay) const {
    SoundManager::Instance->PlaySFX(yeahSFX, 1, delay);
}

void PetSoundControll::PlayBubbleSound(float delay) const {
    SoundManager::Instance->PlaySFX(bubbleSFX, kBubbleVolume, delay);
}

// Not const like the others, because it changes the flag. The pause runs from the accepted call,
// not from the end of the clip, and a dropped call does not lengthen it: of calls at 0, 0.1 and
// 0.25 seconds, the first and the third play.
void PetSoundControll::PlaySoapSound(float delay) {
    if (!canPlaySoapSound) return;
    canPlaySoapSound = false;
    SoundManager::Instance->PlaySFX(soapSFX, 1, delay);
    Invoke(kSoapPauseSeconds, [this] { canPlaySoapSound = true; });
}

}  // namespace slurpkin
