/*
 * Makes waves from nothing but a layer's settings and the dice. Tone and Sing merely say how
 * strong each harmonic is; Oscillate follows the pitch, adds vibrato and roughness and sums the
 * harmonics, asking for their strengths again at every control step. Noise skips all that and
 * fills its samples with rolls. Everything comes out as mono.
 */
#include "bake/sound/Synthesis.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "bake/sound/Curve.h"
#include "engine/assets/DataNode.h"

namespace slurpkin::bake::Synthesis {
namespace {

// Below about 140 Hz this limit, not `kTopHertz`, decides how many harmonics there are.
constexpr int kMaxHarmonics = 64;
/// No harmonic goes above this, which keeps every tone free of aliasing and of glare.
constexpr float kTopHertz = 9000;
/// Pitch and timbre are worked out again after this many frames.
constexpr size_t kControlFrames = 16;
constexpr float kRoughSemitones = 3;

/// The three resonances of a mouth, in Hz. "m" is the closed one.
struct Vowel {
    char letter;
    std::array<float, 3> formants;
};
constexpr std::array<Vowel, 7> kVowels{{{'a', {800, 1250, 2700}},
                                        {'e', {540, 1900, 2600}},
                                        {'i', {320, 2350, 3000}},
                                        {'o', {500, 860, 2600}},
                                        {'u', {340, 760, 2400}},
                                        {'r', {480, 1300, 1700}},
                                        {'m', {250, 330, 500}}}};
constexpr std::array<float, 3> kFormantWidths{130, 150, 220};
constexpr std::array<float, 3> kFormantLevels{1, 0.7f, 0.3f};

/// The strength of a harmonic (counted from 1) at that frequency and that progress through the sound.
using Timbre = std::function<float(int harmonic, float hertz, float progress)>;
using Harmonics = std::array<float, kMaxHarmonics>;

size_t FramesOf(const DataNode& layer) {
    return FramesIn(Limits{0.005f, kSeconds.max}.Read(layer.At("length")));
}

/// Fills in the harmonics below `kTopHertz` at a constant total power, and returns how many there are.
int Balance(const Timbre& timbre, float hertz, float progress, Harmonics& levels) {
    // At 440 Hz this gives 20 harmonics. There is at least one, however high the pitch.
    const int count = std::clamp(static_cast<int>(kTopHertz / hertz), 1, kMaxHarmonics);
    // Starts just above zero, so that a timbre with no strength at all does not lead to a division
    // by zero.
    float power = 1e-20f;
    for (int n = 1; n <= count; ++n) {
        const float own = hertz * static_cast<float>(n);
        // Harmonics weaken towards the top, to half at 4500 Hz, so one that drops out as the pitch
        // rises is already faint and does not click.
        levels[n - 1] = timbre(n, own, progress) * std::max(1 - own / kTopHertz, 1e-3f);
        power += levels[n - 1] * levels[n - 1];
    }
    for (int n = 0; n < count; ++n) levels[n] /= std::sqrt(power);
    return count;
}

float SumOfSines(const Harmonics& levels, int count, float phase) {
    const float twiceCosine = 2 * std::cos(phase);
    float previous = 0, sine = std::sin(phase), sum = 0;
    for (int n = 0; n < count; ++n) {
        sum += levels[n] * sine;
        // Steps from one harmonic to the next by sin((n+1)p) = 2 cos(p) sin(np) - sin((n-1)p), so
        // a sample costs one sine and one cosine however many harmonics it has.
        previous = std::exchange(sine, twiceCosine * sine - previous);
    }
    return sum;
}

Wave Oscillate(const DataNode& layer, Dice& dice, const Timbre& timbre) {
    const Curve pitch = Curve::Read(layer.At("pitch"), kHertz);
    const Vec2 vibrato = layer.Find("vibrato") != nullptr ? layer.At("vibrato").AsVec2() : Vec2{0};
    const float rough = kFraction.Read(layer, "rough", 0);

    Samples samples(FramesOf(layer));
    Harmonics levels{};
    int count = 0;
    float phase = 0, hertz = 0, stumble = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlFrames == 0) {
            const float progress = SecondsAt(i) / SecondsAt(samples.size());
            // A vibrato of (5, 0.5) swings the pitch half a semitone either way, 5 times a second.
            // The sum may leave the range of `kHertz`, hence the clamp.
            const float bend = vibrato.y * std::sin(2 * kPi * vibrato.x * SecondsAt(i)) + stumble * kRoughSemitones;
            hertz = std::clamp(pitch.At(progress) * FromSemitones(bend), kHertz.min, kHertz.max);
            count = Balance(timbre, hertz, progress, levels);
        }
        // A stumble of 0.4 makes the cycle 1.2 times as strong and, from the next control step,
        // 1.2 semitones higher.
        samples[i] = SumOfSines(levels, count, phase) * (1 + stumble / 2);
        // The phase is added up rather than computed from the time, so a change of pitch bends the
        // wave without a jump.
        phase += 2 * kPi * hertz / kSampleRate;
        if (phase >= 2 * kPi) {
            // A rough voice is one whose cycles differ. They change where the wave crosses zero.
            phase -= 2 * kPi;
            stumble = rough * dice.Roll();
        }
    }
    return Wave::Mono(std::move(samples));
}

Curve FormantPath(const DataNode& letters, size_t formant) {
    std::vector<float> path;
    for (char letter : letters.AsText()) {
        const auto vowel = std::ranges::find(kVowels, letter, &Vowel::letter);
        if (vowel == kVowels.end()) letters.Fail("a voice sings only the letters a, e, i, o, u, r and m");
        // One point for each letter: "ai" gives the first formant the points 800 and 320.
        path.push_back(vowel->formants[formant]);
    }
    if (path.empty()) letters.Fail("there is nothing to sing");
    return Curve(std::move(path));
}

}  // namespace

Wave Tone(const DataNode& layer, Dice& dice) {
    const DataNode& shape = layer.At("tone");
    const auto play = [&](auto level) {
        // Every shape is divided by n here, so the saw's constant 1 becomes 1/n, and the
        // triangle's 1/n falls off as the square of n.
        return Oscillate(layer, dice, [level](int n, float, float) { return level(n) / static_cast<float>(n); });
    };
    if (shape.AsText() == "sine") return play([](int n) { return n == 1 ? 1.0f : 0; });
    if (shape.AsText() == "triangle") return play([](int n) { return n % 2 == 1 ? 1 / static_cast<float>(n) : 0; });
    if (shape.AsText() == "square") return play([](int n) { return n % 2 == 1 ? 1.0f : 0; });
    if (shape.AsText() == "saw") return play([](int) { return 1.0f; });
    shape.Fail("a tone is sine, triangle, square or saw");
}

Wave Noise(const DataNode& layer, Dice& dice) {
    const DataNode& kind = layer.At("noise");
    if (kind.AsText() != "hiss" && kind.AsText() != "crackle") kind.Fail("a noise is hiss or crackle");
    constexpr float kCrackleThreshold = 0.992f;
    const float threshold = kind.AsText() == "crackle" ? kCrackleThreshold : -1;

    Samples samples(FramesOf(layer));
    // The first roll decides whether there is a sound, the second gives its value. Using the first
    // again would leave crackle with values close to 1 only. At a threshold of -1 hiss fills the
    // samples by the same path.
    for (float& sample : samples) sample = dice.Roll() >= threshold ? dice.Roll() : 0;
    return Wave::Mono(std::move(samples));
}

Wave Sing(const DataNode& layer, Dice& dice) {
    const DataNode& letters = layer.At("sing");
    const std::array<Curve, 3> paths{FormantPath(letters, 0), FormantPath(letters, 1), FormantPath(letters, 2)};
    constexpr float kSmallCreature = 0.8f;
    const float size = Limits{0.3f, 3}.Read(layer, "size", kSmallCreature);

    // Capturing by reference is enough, as Oscillate uses the function only while it runs.
    return Oscillate(layer, dice, [&](int harmonic, float hertz, float progress) {
        // Some of the fundamental always comes through; without it a high voice turns thin and nasal.
        float level = harmonic == 1 ? 0.3f : 0;
        for (size_t f = 0; f < paths.size(); ++f) {
            // Scaling the frequency moves the resonances the other way: at a size of 0.8 the
            // formant at 800 Hz is met at 1000 Hz. One width away from its centre a formant gives
            // half its level.
            const float distance = (hertz * size - paths[f].At(progress)) / kFormantWidths[f];
            level += kFormantLevels[f] / (1 + distance * distance);
        }
        return level / std::sqrt(static_cast<float>(harmonic));
    });
}

}  // namespace slurpkin::bake::Synthesis
