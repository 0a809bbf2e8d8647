#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// The sound bank of the drink level and its creature: which clip each moment of the game plays, how loudly and how
/// late. Delays are in seconds.
class MonsterSoundController final : public Component {
public:
    static inline Ref<MonsterSoundController> Instance;
    static void Describe(Schema<MonsterSoundController>& schema);

    void Awake() override { Instance = this; }
    void Check() const override;

    /// An item's click, never the same one twice in a row.
    void PlayRandomSFX(float volume = 1);
    void PlayBtnClick() const;
    /// Stops the other effects first.
    void PlayFillWaterSFX() const;
    void PlayDropToWaterSFX() const;

    /// The whole finish: the drinking, the belch and, after a win, the laugh.
    void PlayDrinkWaterSFX(bool isWin) const;
    void PlayFinishSFX() const;
    void PlayWinClip() const;
    void PlayNormalWin() const;
    void PlayLoseClip() const;

    void PlayDumbSFX() const;
    /// The voice of that character. One without a voice of its own giggles shyly.
    void PlayMonsterSound(int id, float delay = 0) const;
    /// Only the cat cries aloud.
    void PlayMonsterCry() const;
    /// At most once a second, however many reactions ask for it.
    void PlayAhhSFX(float delay = 0);
    void PlayEvilSFX(float delay = 0) const;
    void PlayDroolinSFX() const;

    // For the events of the creature's animations.
    void PlayCameraSFX() const;
    void PlayKnockSFX() const;
    void PlayHitTableSFX() const;

private:
    /// The first is the one played last.
    std::vector<AudioClip> itemClickSfxs;
    std::vector<AudioClip> dropToWaterSFX;
    std::vector<AudioClip> knockSFX;
    AudioClip btnClick;
    AudioClip fillWaterSFx;
    AudioClip drinkSFX;
    AudioClip belchSFX;
    AudioClip laughSFX;
    AudioClip droolSFX;
    AudioClip shySFX;
    AudioClip ahhSFX;
    AudioClip cameraSFX;
    AudioClip evilSFX;
    AudioClip hitTableSFX;
    AudioClip normalWin;
    AudioClip loseClip;
    AudioClip fuzzySFX;
    AudioClip hornedSFX;
    AudioClip giantSFX;
    AudioClip pigSFX;
    AudioClip catSFX;
    AudioClip fuzzyWin;
    AudioClip hornedWin;
    AudioClip catWin;
    AudioClip catLaug;
    AudioClip catCry;
    /// An "ahh" began less than a second ago.
    bool isLau = false;
};

}  // namespace slurpkin
