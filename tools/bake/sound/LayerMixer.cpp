/*
 * Sends each layer's wave through a fixed chain: source, cut, transposition, filters, envelope,
 * level, placement. A `use` calls Mix again for the part's layers, and the mix that comes back is
 * treated like any other source. Synthesis and repeats draw from one shared dice, so what a layer
 * rolls depends on the layers mixed before it.
 */
#include "bake/sound/LayerMixer.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/sound/Effects.h"
#include "bake/sound/Recipe.h"

namespace slurpkin::bake {
namespace {

constexpr float kDefaultAttackSeconds = 0.002f;
constexpr float kDefaultReleaseSeconds = 0.01f;
constexpr float kSilentPeak = 1e-5f;

void ApplyFilters(const DataNode& layer, Wave& wave) {
    using Effects::Pass;
    const float resonance = Limits{0.3f, 40}.Read(layer, "resonance", Effects::kFlat);
    if (const DataNode* band = layer.Find("bandpass")) Filter(wave, Pass::Band, Curve::Read(*band, kHertz), resonance);
    if (const DataNode* low = layer.Find("lowpass")) Filter(wave, Pass::Low, Curve::Read(*low, kHertz));
    if (const DataNode* high = layer.Find("highpass")) Filter(wave, Pass::High, Curve::Read(*high, kHertz));
}

void ApplyEnvelope(const DataNode& layer, Wave& wave) {
    const Curve envelope = Curve::Read(layer, "envelope", kFraction, 1);
    const float decay = kSeconds.Read(layer, "decay", 0);
    const Vec2 tremolo = layer.Find("tremolo") != nullptr ? layer.At("tremolo").AsVec2() : Vec2{0};
    const float length = SecondsAt(wave.Frames());
    wave.Shape([&](size_t frame) {
        const float time = SecondsAt(frame);
        // The dip starts at 0 and reaches its full depth y after half a cycle. For a tremolo of
        // (5, 0.4) the factor is 1 at 0 s, 0.6 at 0.1 s and 1 again at 0.2 s.
        const float dip = tremolo.y * (1 - std::cos(2 * kPi * tremolo.x * time)) / 2;
        // After `decay` seconds the level is down to 1/e, about 0.37. Zero stands for no decay and
        // must not reach the division.
        return envelope.At(time / length) * (1 - dip) * (decay > 0 ? std::exp(-time / decay) : 1);
    });
    Effects::FadeEnds(wave, kSeconds.Read(layer, "attack", kDefaultAttackSeconds),
                      kSeconds.Read(layer, "release", kDefaultReleaseSeconds));
}

}  // namespace

Wave LayerMixer::Mix(const DataNode& layers) {
    if (layers.Items().empty()) layers.Fail("expected at least one layer");
    Wave mix;
    for (const DataNode& layer : layers.Items()) {
        layer.AllowOnly({"tune",      "notes",   "instrument", "step",     "say",      "rate",      "tone",
                         "noise",     "sing",    "size",       "pitch",    "vibrato",  "rough",     "use",
                         "transpose", "length",  "lowpass",    "highpass", "bandpass", "resonance", "envelope",
                         "decay",     "tremolo", "attack",     "release",  "gain",     "at",        "repeat"});
        Wave wave = Source(layer);
        // The cut comes before the envelope, which spreads over whatever length is left. The
        // transposition follows the cut, so a layer of 1 s raised by an octave lasts 0.5 s.
        if (const DataNode* length = layer.Find("length")) wave.Resize(FramesIn(kSeconds.Read(*length)));
        if (const DataNode* by = layer.Find("transpose"))
            wave = Effects::Transposed(wave, Curve::Read(*by, kSemitones));
        ApplyFilters(layer, wave);
        ApplyEnvelope(layer, wave);
        // Written as a negation so that a peak that is not a number fails too. It has to stand
        // before the division by the peak.
        if (!(wave.Peak() > kSilentPeak)) layer.Fail("this layer makes no sound");
        wave.Scale(FromDecibels(kDecibels.Read(layer, "gain", 0)) / wave.Peak());
        Place(layer, wave, mix);
    }
    return mix;
}

Wave LayerMixer::Source(const DataNode& layer) {
    if (layer.Find("tone") != nullptr) return Synthesis::Tone(layer, dice);
    if (layer.Find("noise") != nullptr) return Synthesis::Noise(layer, dice);
    if (layer.Find("sing") != nullptr) return Synthesis::Sing(layer, dice);
    if (layer.Find("notes") != nullptr) return Notes(layer);
    if (layer.Find("say") != nullptr) return Speech(layer);
    if (const DataNode* use = layer.Find("use")) return Mix(recipe.PartFor(*use));
    const DataNode* tune = layer.Find("tune");
    if (tune == nullptr) layer.Fail("a layer needs one of tune, notes, say, tone, noise, sing and use");
    const Path file = recipe.TuneFor(*tune);
    Wave wave = studio.Play(ReadFile(file), file);
    wave.TrimEnd();
    return wave;
}

// Wraps the notes in a small ABC tune whose unit, a sixteenth, lasts `step` seconds. A step of
// 0.25 gives 60 quarters a minute and a closing rest of 4 units, which is 1 s. The tempo is
// rounded to a whole number.
Wave LayerMixer::Notes(const DataNode& layer) const {
    constexpr float kDefaultStepSeconds = 0.1f;
    const float step = Limits{0.02f, 2}.Read(layer, "step", kDefaultStepSeconds);
    const DataNode& notes = layer.At("notes");
    const float instrument = Limits{0, 127}.Read(layer.At("instrument"));
    // The long rest lets the last note ring out before the player stops.
    const std::string abc = fmt::format(
        "X:1\nM:none\nL:1/16\nQ:1/4={:.0f}\nK:C\n%%propagate-accidentals not\n"
        "%%MIDI program {:.0f}\n%%MIDI beat 90 90 90 1\n{} z{:.0f}\n",
        60 / (4 * step), instrument, notes.AsText(), std::ceil(1 / step));
    try {
        const Wave stereo = studio.Play(abc, "notes");
        Wave wave = Wave::Mono(stereo.channels.front());
        // The two sides are summed without halving, because Mix scales the layer by its peak
        // afterwards.
        wave.Add(Wave::Mono(stereo.channels.back()), 0, 1);
        wave.TrimEnd();
        return wave;
    } catch (const DataError& error) {
        // The name and line before the first ": " belong to the generated tune, so they are
        // dropped and the recipe's own node reports the rest.
        const std::string_view message = error.what();
        notes.Fail(message.substr(message.find(": ") + 2));
    }
}

Wave LayerMixer::Speech(const DataNode& layer) const {
    constexpr float kDefaultRate = 110, kDefaultPitch = 70;
    Wave wave =
        studio.Speak(layer.At("say").AsText(), static_cast<int>(Limits{80, 450}.Read(layer, "rate", kDefaultRate)),
                     static_cast<int>(Limits{0, 99}.Read(layer, "pitch", kDefaultPitch)));
    wave.TrimStart();
    wave.TrimEnd();
    return wave;
}

void LayerMixer::Place(const DataNode& layer, const Wave& wave, Wave& mix) {
    const DataNode* repeat = layer.Find("repeat");
    const Curve starts = Curve::Read(layer, "at", kSeconds, 0);
    // `at` serves as a plain list of start times. Repeated runs anew for each, so scattered
    // repeats differ from one start to the next.
    for (float start : starts.Points()) mix.Add(repeat != nullptr ? Repeated(*repeat, wave) : wave, FramesIn(start), 1);
}

Wave LayerMixer::Repeated(const DataNode& repeat, const Wave& wave) {
    repeat.AllowOnly({"times", "every", "transpose", "gain", "scatter"});
    const auto times = static_cast<int>(Limits{2, 500}.Read(repeat.At("times")));
    const Curve every = Curve::Read(repeat.At("every"), kSeconds);
    const Curve transpose = Curve::Read(repeat, "transpose", kSemitones, 0);
    const Curve gain = Curve::Read(repeat, "gain", kDecibels, 0);
    const float scatter = kFraction.Read(repeat, "scatter", 0);
    constexpr float kScatterSemitones = 6, kScatterDecibels = 5;

    Wave result;
    float time = 0;
    for (int i = 0; i < times; ++i) {
        // `times` is at least 2, so the divisor is not zero and progress runs from 0 to exactly 1.
        const float progress = static_cast<float>(i) / static_cast<float>(times - 1);
        // With a scatter of 0.5, a roll of -0.4 lowers the pitch by 1.2 semitones, and the same
        // roll cuts a gap of 0.1 s to 0.08 s. The dice is rolled even when scatter is 0, so
        // changing scatter does not shift the rolls of later layers.
        const float semitones = transpose.At(progress) + scatter * kScatterSemitones * dice.Roll();
        const float decibels = gain.At(progress) + scatter * kScatterDecibels * dice.Roll();
        result.Add(Effects::Transposed(wave, Curve({semitones})), FramesIn(time), FromDecibels(decibels));
        time += every.At(progress) * (1 + scatter * dice.Roll());
    }
    return result;
}

}  // namespace slurpkin::bake
