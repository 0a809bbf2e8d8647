/*
 * Plays the monster's sounds and measures the mix to check which clip is heard, when and how loud.
 * The character comes from the CurrentSelect6 preference, which is written before the play call.
 * Listen then takes the test through the delay, and GainOf compares what follows with a named
 * clip.
 */
#include <set>

#include "core/sound/SoundTest.h"
#include "play/drink/MonsterSoundController.h"

namespace slurpkin {
namespace {

/// The volume of a delayed effect.
constexpr float kDelayed = 1.15f;

class MonsterSoundControllerTest : public SoundTest {
protected:
    MonsterSoundController& bank = Instantiate({"play/drink/MonsterSoundController"}).Require<MonsterSoundController>();
};

TEST_F(MonsterSoundControllerTest, EachCharacterWinsWithItsClipAtItsTime) {
    const struct {
        int character;
        std::string clip;
        float delay;
    } cases[] = {{1, "fuzzyWin", 3.5f}, {2, "hornedWin", 3.3f}, {5, "catWin", 1}, {20, "normalWin", 2}};
    for (const auto& [character, clip, delay] : cases) {
        SCOPED_TRACE(clip);
        Prefs::SetInt("CurrentSelect6", character);
        bank.PlayWinClip();
        // Silence is checked until 0.05 s before the clip is due: for character 1, 3.45 s of quiet
        // and then fuzzyWin.
        EXPECT_LT(Listen(delay - 0.05f), kSilence);
        EXPECT_NEAR(GainOf("audio/creature/" + clip, 0, 3), kDelayed, 0.01f);
    }
}

TEST_F(MonsterSoundControllerTest, OnlyAWonDrinkEndsInALaugh) {
    bank.PlayDrinkWaterSFX(false);
    Listen(4.65f);
    // A lost drink stays silent over the stretch in which a won one laughs.
    EXPECT_LT(Listen(2), kSilence);

    for (const auto& [character, clip] : {std::pair{0, "laughSFX"}, {5, "catLaug"}}) {
        Prefs::SetInt("CurrentSelect6", character);
        bank.PlayDrinkWaterSFX(true);
        Listen(4.65f);
        EXPECT_NEAR(GainOf(std::string("audio/creature/") + clip, 0, 2), kDelayed, 0.01f) << clip;
    }
}

TEST_F(MonsterSoundControllerTest, ItemClicksNeverRepeatAtOnce) {
    // The mix repeats exactly, so a level tells which clip it was.
    std::set<float> heard;
    // Starting from 0 makes the first comparison check that a sound was heard at all.
    float previous = 0;
    for (int i = 0; i < 40; ++i) {
        bank.PlayRandomSFX();
        const float level = Listen(1);
        EXPECT_NE(level, previous);
        heard.insert(previous = level);
    }
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(MonsterSoundControllerTest, ThereIsOneAhhASecond) {
    for (int round = 0; round < 2; ++round) {
        bank.PlayAhhSFX();
        // The second call must add nothing, so the gain stays near 1. The next round shows that
        // the clip can play again later.
        bank.PlayAhhSFX(0.5f);
        EXPECT_NEAR(GainOf("audio/creature/ahhSFX", 0, 1.2f), 1, 0.02f);
    }
}

}  // namespace
}  // namespace slurpkin
