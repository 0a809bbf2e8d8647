/*
 * Checks playback twice over: by the source's own clock without a device, and by the sound that
 * comes out of a mixer. The silent tests read Position and IsPlaying after running frames. The
 * mixer tests compare the output with a clip at a given offset, and each measurement uses up
 * output, so the order of the calls sets the next expected offset.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "support/MixerTest.h"

namespace slurpkin {
namespace {

constexpr const char* kTune = "audio/core/theme";
constexpr const char* kEffect = "audio/core/ting";

using SilentSourceTest = EngineTest;
using AudioSourceTest = MixerTest;

TEST_F(SilentSourceTest, FollowsTheRealClockWithoutADevice) {
    auto& source = Build("AudioSource: {clip: audio/core/theme, loop: true}").Require<AudioSource>();
    EXPECT_FLOAT_EQ(source.Clip().Length(), 48);
    // Stopping game time shows that playback follows real time. Starting at 47.5 s in a 48 s loop,
    // one second later the position has wrapped to 0.5 s.
    Time::SetScale(0);
    source.PlayFrom(47.5f);
    RunFor(1);
    EXPECT_NEAR(source.Position(), 0.5f, 0.01f);

    source.Pause();
    RunFor(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.pitch = 0;
    RunFor(1);
    EXPECT_TRUE(source.IsPlaying());
    // Position stayed at 0.5 s through the pause and the time at pitch 0, so one second at double
    // pitch ends at 2.5 s.
    source.pitch = 2;
    RunFor(1);
    EXPECT_NEAR(source.Position(), 2.5f, 0.01f);

    source.Stop();
    source.PlayOneShot(AudioClip::Find(kEffect));
    // The pitch is still 2, so the effect lasts half its length; the checks fall 0.05 s either
    // side of that end.
    RunFor(AudioClip::Find(kEffect).Length() / 2 - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentSourceTest, AnUnknownClipIsReportedAtItsLine) {
    EXPECT_THAT([&] { Build("AudioSource:\n  clip: audio/core/nothing"); },
                testing::ThrowsMessage<DataError>(testing::ContainsRegex(":2: .*audio/core/nothing")));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndMayBeLouderThanTheirClip) {
    auto& source = Build("AudioSource: {volume: 0.75}").Require<AudioSource>();
    source.PlayOneShot(AudioClip::Find(kEffect), 2);
    source.PlayOneShot(AudioClip::Find(kEffect));
    // The two shots add up: 0.75 * 2 + 0.75 * 1 = 2.25.
    EXPECT_NEAR(GainOf(kEffect, 0, 1), 2.25f, 0.05f);
    EXPECT_LT(Listen(0.2f), kSilence);
}

TEST_F(AudioSourceTest, StandsStillAtPitchZeroAndInTheBackground) {
    auto& source = Build("AudioSource: {clip: audio/core/theme}").Require<AudioSource>();
    source.Play();
    Listen(1);
    source.pitch = 0;
    EXPECT_LT(Listen(0.7f), kSilence);
    source.pitch = 1;
    // One second was heard before the standstill, so the tune goes on from 1 s. These 0.2 s then
    // make 1.2 s the place to resume after the engine's pause.
    EXPECT_NEAR(GainOf(kTune, 1, 0.2f), 1, 0.03f);

    engine->SetPaused(true);
    EXPECT_THAT(output->Capture(100), testing::Each(0.0f));
    engine->SetPaused(false);
    EXPECT_NEAR(GainOf(kTune, 1.2f, 0.2f), 1, 0.03f);
}

TEST_F(AudioSourceTest, ALoopGoesRoundUntilItsObjectIsDestroyed) {
    auto& source = Build("AudioSource: {clip: audio/core/theme, loop: true}").Require<AudioSource>();
    source.PlayFrom(47.5f);
    EXPECT_NEAR(GainOf(kTune, 47.5f, 0.5f), 1, 0.03f);
    EXPECT_NEAR(GainOf(kTune, 0, 0.2f), 1, 0.03f);
    source.Object().Destroy();
    EXPECT_LT(Listen(0.2f), kSilence);
}

TEST_F(AudioSourceTest, ALongFrameDoesNotCutOffWhatTheMixerHasYetToPlay) {
    auto& source = Build("AudioSource: {}").Require<AudioSource>();
    source.PlayOneShot(AudioClip::Find("audio/core/spin"));
    RunFrames(1);
    // Carries the source's clock past the clip's end before the mixer has produced that sound,
    // which must still come out in full.
    engine->Frame(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(GainOf("audio/core/spin", 0, 0.1f), 1, 0.03f);
}

}  // namespace
}  // namespace slurpkin
