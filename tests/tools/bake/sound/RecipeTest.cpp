/*
 * Checks the baked clips in the share folder against common limits, then bakes small recipes from
 * a temporary bank to test repeatability, loops, fingerprints and error messages. The first part
 * works on finished files and bakes nothing. The second writes each recipe to the bank file, loads
 * it from there and bakes or fingerprints the first clip.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "bake/sound/Mastering.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Studio.h"
#include "platform/ShareFolder.h"
#include "platform/TempFolder.h"

namespace slurpkin::bake {
namespace {

// A clip at least this long is taken for a tune and must loop without a seam. A shorter one must
// begin and end near silence instead.
constexpr float kTuneSeconds = 30;

class RecipeTest : public testing::Test {
protected:
    // Every call overwrites the same bank, so one test can try many recipes, and their errors all
    // name bank.yaml.
    Recipe FirstOf(const std::string& yaml) {
        WriteFile(folder.File("bank.yaml"), yaml);
        return Recipe::LoadBank(folder.File("bank.yaml")).front();
    }

    TempFolder folder;
};

// Compares neighbours within from up to, but not including, to. Fewer than two samples give 0.
float LargestStep(const Samples& samples, size_t from, size_t to) {
    float largest = 0;
    for (size_t i = from + 1; i < to; ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

/// The step from the end to the start is no larger than those around it, and the sound does not drop out there.
void ExpectSeamless(const Samples& samples) {
    // Looks at 20 ms on each side of the join. The sound must be at least that long, because size
    // - near is unsigned and would wrap.
    const size_t near = FramesIn(0.02), size = samples.size();
    const float before = LargestStep(samples, size - near, size), after = LargestStep(samples, 0, near);
    EXPECT_LE(std::abs(samples.front() - samples.back()), std::max(before, after));
    // Pure silence at both ends would pass the check above with a step of 0, so each side must
    // also show some movement.
    EXPECT_GT(std::min(before, after), FromDecibels(-80));
}

TEST(BakedClips, AreDistinctBalancedAndFreeOfClicks) {
    const Path baked = Path(ShareFolder()) / "baked";
    std::set<std::string> seen;
    int tunes = 0;
    for (const std::string& key : FindKeys(baked, ".ogg")) {
        SCOPED_TRACE(key);
        const std::string bytes = ReadFile(baked / (key + ".ogg"));
        // The set holds whole files, so a second clip with the same bytes is not inserted and
        // fails here.
        EXPECT_TRUE(seen.insert(bytes).second);
        const Wave wave = DecodeOgg(bytes);
        EXPECT_LT(ToDecibels(wave.Peak()), -1);
        EXPECT_THAT(Mastering::PeakLoudness(wave), testing::AllOf(testing::Gt(-28), testing::Lt(-15)));

        const bool isTune = SecondsAt(wave.Frames()) >= kTuneSeconds;
        tunes += isTune ? 1 : 0;
        for (const Samples& channel : wave.channels) {
            if (isTune) {
                ExpectSeamless(channel);
            } else {
                EXPECT_LT(ToDecibels(std::max(std::abs(channel.front()), std::abs(channel.back()))), -48);
            }
        }
    }
    // Also fails when the folder yields no clips at all, where the loop would have checked
    // nothing.
    EXPECT_EQ(tunes, 3);
}

TEST_F(RecipeTest, TheSameRecipeBakesToTheSameBytesHoweverLoudItAsksToBe) {
    const Recipe recipe = FirstOf(
        "a: {loudness: -6, layers: [{noise: crackle, length: 0.3}, {notes: ceg, instrument: 12}, {say: $(hi) -w}]}");
    const std::string ogg = recipe.Bake();
    // Compared with == inside EXPECT_TRUE, so a failure does not print two whole binary files.
    EXPECT_TRUE(ogg == recipe.Bake());
    // The recipe asks for -6, well above the -15 that the baked clips stay under, and the peak
    // must still keep below -1 dB.
    EXPECT_THAT(ToDecibels(DecodeOgg(ogg).Peak()), testing::AllOf(testing::Gt(-4), testing::Lt(-1)));
}

TEST_F(RecipeTest, ALoopHasItsExactLengthAndStartsWithItsOwnTail) {
    // The tone runs from 0.8 to 1.2 seconds in a loop of 1 second, so its last 0.2 seconds have to
    // be laid over the start.
    const Recipe recipe = FirstOf("a: {loop: 1, layers: [{tone: sine, pitch: 333, length: 0.4, at: 0.8}]}");
    const Wave wave = DecodeOgg(recipe.Bake());
    EXPECT_EQ(wave.Frames(), size_t{kSampleRate});
    ExpectSeamless(wave.channels.front());
}

TEST_F(RecipeTest, TheFingerprintCoversWhatTheClipUsesAndNothingElse) {
    // Clip a uses part p and the tune, but not part q. The tune's text is in a file of its own, so
    // the last check shows that the file's content counts and not just its name.
    const auto fingerprint = [&](const std::string& used, const std::string& unused, const std::string& tune) {
        WriteFile(folder.File("t.abc"), tune);
        return FirstOf("parts: {p: [{say: " + used + "}], q: [{say: " + unused +
                       "}]}\na: {layers: [{use: p}, {tune: t.abc}]}")
            .Fingerprint();
    };
    const std::string first = fingerprint("x", "x", "x");
    EXPECT_NE(fingerprint("y", "x", "x"), first);
    EXPECT_EQ(fingerprint("x", "y", "x"), first);
    EXPECT_NE(fingerprint("x", "x", "y"), first);
}

TEST_F(RecipeTest, MistakesNameTheirFileAndLine) {
    WriteFile(folder.File("short.abc"), "X:1\nM:4/4\nL:1/4\nK:C\nCDEF |\nCDE | CDEF |\n");
    // A part that uses itself is reported as a part that does not exist, so it cannot recurse
    // without end.
    const std::pair<std::string, std::string> cases[] = {
        {"a:\n  layers:\n    - {tone: sine, pitch: 440, lenght: 1}", "bank.yaml:3: .*lenght"},
        {"a:\n  layers:\n    - {tone: sine, pitch: [440, -1], length: 1}", "bank.yaml:3: -1 is not between"},
        {"a:\n  layers:\n    - {sing: xyz, pitch: 440, length: 1}", "bank.yaml:3: a voice sings only"},
        {"a:\n  layers:\n    - {noise: hiss, length: 1, envelope: 0}", "bank.yaml:3: .*no sound"},
        {"a:\n  layers:\n    - {notes: 'c ? e', instrument: 1}", "bank.yaml:3: "},
        {"a:\n  loop: 9\n  layers: [{noise: hiss, length: 1}]", "bank.yaml:2: the loop does not fit"},
        {"parts:\n  p: [{use: p}]\na: {layers: [{use: p}]}", "bank.yaml:2: there is no part"},
        {"a: {layers: [{tune: none.abc}]}", "bank.yaml:1: there is no tune"},
        {"a: {layers: [{tune: short.abc}]}", "short.abc:6: .*has 3 time units"},
    };
    for (const auto& mistake : cases) {
        // Loading and baking both happen inside the lambda, so a mistake may surface at either
        // step.
        EXPECT_THAT([&] { FirstOf(mistake.first).Bake(); },
                    testing::ThrowsMessage<DataError>(testing::ContainsRegex(mistake.second)));
    }
}

}  // namespace
}  // namespace slurpkin::bake
