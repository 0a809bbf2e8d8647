/*
 * Listens to the mix while music and effects play, fade, stop and wait, and compares the gains
 * heard with figures worked out beforehand. GainOf takes a position in the clip and a length, and
 * the mix moves on by that length, so the order of calls matters: a later position is the sum of
 * what was already heard.
 */
#include "core/sound/SoundTest.h"

namespace slurpkin {
namespace {

constexpr const char* kTheme = "audio/core/theme";
constexpr const char* kHome = "audio/core/menutheme";
constexpr const char* kTing = "audio/core/ting";

using SoundManagerTest = SoundTest;

TEST_F(SoundManagerTest, EveryNameHasItsClipAndALaterEntryWins) {
    int value = 0;
    for (std::string_view name : EnumNames(SFX{})) {
        // The counter pairs names with values from 0 up, so SFX has to keep consecutive values in
        // the order of its names.
        EXPECT_EQ(sound.soundPrefab.GetClip(static_cast<SFX>(value++)).Name(), "audio/core/" + std::string(name));
    }
    sound.soundPrefab.clips.push_back({AudioClip::Find(kTing), SFX::clap});
    EXPECT_EQ(sound.soundPrefab.GetClip(SFX::clap).Name(), kTing);
}

TEST_F(SoundManagerTest, MusicFadesOutInHalfASecondAndTheNextInInAnother) {
    sound.PlayMusic(SFX::menutheme, 0.5f);
    EXPECT_NEAR(GainOf(kHome, 0, 1), 0.5f, 0.02f);

    sound.PlayMusic(SFX::theme);
    for (const float time : {0.0f, 0.1f, 0.2f, 0.3f, 0.4f}) {
        // The tune falls from 0.5 by one unit a second, and a window of 0.1 s hears the mean: 0.5
        // - 0.05 = 0.45 at first.
        EXPECT_NEAR(GainOf(kHome, 1 + time, 0.1f), 0.45f - time, 0.05f) << time;
    }
    for (const float time : {0.0f, 0.1f, 0.2f, 0.3f}) {
        EXPECT_NEAR(GainOf(kTheme, time, 0.1f), 0.1f + 2 * time, 0.1f) << time;
    }
    EXPECT_NEAR(GainOf(kTheme, 0.4f, 2), 1, 0.03f);

    sound.StopMusic();
    // Position 2.4 shows that StopMusic turns the tune down to 0.1 but lets it run on.
    EXPECT_NEAR(GainOf(kTheme, 2.4f, 2), 0.1f, 0.02f);
    sound.ContinueMusic();
    EXPECT_NEAR(GainOf(kTheme, 4.4f, 2), 0.5f, 0.02f);
}

TEST_F(SoundManagerTest, TurningBackDuringAFadeKeepsTheTune) {
    sound.PlayMusic(SFX::menutheme);
    sound.PlayMusic(SFX::theme);
    Listen(0.2f);
    sound.PlayMusic(SFX::menutheme);
    EXPECT_NEAR(GainOf(kHome, 0.2f, 2), 1, 0.03f);
}

TEST_F(SoundManagerTest, AChangeWithoutAFadeCanKeepThePosition) {
    sound.PlayMusic(SFX::menutheme);
    Listen(1.2f);
    sound.ChangeMusic(SFX::theme, 0.8f, true, true);
    EXPECT_NEAR(GainOf(kTheme, 1.2f, 0.3f), 0.8f, 0.03f);
}

TEST_F(SoundManagerTest, WithMusicOffTheTuneWaitsAtItsStartAndEffectsPlay) {
    Prefs::SetFlag("MusicOn", false);
    sound.PlayMusic(SFX::theme);
    sound.ChangeMusic(SFX::kitchen);
    sound.PlayAll();
    EXPECT_LT(Listen(1.5f), kSilence);
    sound.PlaySFX(SFX::ting);
    EXPECT_NEAR(GainOf(kTing, 0, 1), 1, 0.03f);

    sound.ContinueMusic();
    // The tune from PlayMusic is the one that waited; ChangeMusic to kitchen did not replace it.
    EXPECT_NEAR(GainOf(kTheme, 0, 0.3f), 1, 0.03f);
}

TEST_F(SoundManagerTest, AFadeThatEndsAfterMusicWasSwitchedOffLeavesItOff) {
    sound.PlayMusic(SFX::menutheme);
    sound.PlayMusic(SFX::theme);
    Listen(0.2f);
    sound.PauseMusic();
    Prefs::SetFlag("MusicOn", false);
    // The rest of the fade runs out in here, and its new tune then waits at position 0.
    EXPECT_LT(Listen(2), kSilence);

    sound.ContinueMusic();
    EXPECT_NEAR(GainOf(kTheme, 0, 0.3f), 1, 0.03f);
}

TEST_F(SoundManagerTest, WithSoundOffNoEffectPlaysAndTheMusicDoes) {
    sound.PlaySFX(SFX::firework);
    sound.PlaySFX(SFX::clap, 1, 1);
    EXPECT_GT(Listen(0.5f), kSilence);
    // Clap is still in its delay of 1 s, so the silence below covers a pending effect too.
    sound.StopSFX();
    Prefs::SetFlag("SoundOn", false);
    sound.PlaySFX(SFX::ting);
    sound.PlaySFX(SFX::ting, 1, 0.2f);
    EXPECT_LT(Listen(2), kSilence);

    sound.PlayMusic(SFX::theme);
    EXPECT_NEAR(GainOf(kTheme, 0, 0.3f), 1, 0.03f);
}

TEST_F(SoundManagerTest, ADelayedEffectPlaysALittleLouder) {
    sound.PlaySFX(SFX::ting, 0.6f, 0.5f);
    EXPECT_LT(Listen(0.45f), kSilence);
    // A quarter more than the volume asked for: 0.6 * 1.25 = 0.75.
    EXPECT_NEAR(GainOf(kTing, 0, 1), 0.75f, 0.02f);
}

TEST_F(SoundManagerTest, PitchZeroHoldsMusicAndEffects) {
    sound.PlayMusic(SFX::theme);
    sound.PlaySFX(SFX::firework);
    Listen(0.2f);
    sound.ChangePitch(0);
    EXPECT_LT(Listen(3), kSilence);
    sound.ChangePitch(1);
    // Pausing the music leaves the firework alone in the mix, going on from 0.2 s.
    sound.PauseMusic();
    EXPECT_NEAR(GainOf("audio/core/firework", 0.2f, 1), 1, 0.03f);
}

}  // namespace
}  // namespace slurpkin
