#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// The pet's sound bank: its clips, each with its volume. Delays are in seconds.
class PetSoundControll final : public Component {
public:
    static void Describe(Schema<PetSoundControll>& schema);

    void PlayHitSound() const;
    void PlayDizzySound(float delay = 0) const;
    void PlayTouchSound() const;
    void PlayScareSound() const;
    void PlayAngrySound(float delay = 0) const;
    void PlayBiteSound(float delay = 0) const;
    void PlayChewSound(float delay = 0) const;
    void PlayYawningSound(float delay = 0) const;
    void PlaySnoringSound(float delay = 0) const;
    void PlaySpawnItemSound(float delay = 0) const;
    void PlayLaughSound(float delay = 0) const;
    void PlayYeahSound(float delay = 0) const;
    void PlayBubbleSound(float delay = 0) const;
    /// Rubbing asks for it with every bubble, so calls that follow too closely are dropped.
    void PlaySoapSound(float delay = 0);

private:
    AudioClip hitSFX;
    AudioClip dizzySFX;
    AudioClip touchBodySFX;
    AudioClip scareSFX;
    AudioClip angrySFX;
    AudioClip biteSFX;
    AudioClip chewSFX;
    AudioClip yawnSFX;
    AudioClip snorSFX;
    AudioClip spawnItemSFX;
    AudioClip laughSFX;
    AudioClip yeahSFX;
    AudioClip bubbleSFX;
    AudioClip soapSFX;
    bool canPlaySoapSound = true;
};

}  // namespace slurpkin
