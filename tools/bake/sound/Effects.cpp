/*
 * Filters, transposes, fades and reverberates a wave, channel by channel. Filter, FadeEnds and
 * Reverberate change the wave they are given, and Reverberate also lengthens it; Transposed
 * returns a new one whose length depends on the pitch. The filter and transposition curves are
 * read by progress through the incoming sound. The room is built from parallel echoes that are
 * summed and then smeared by diffusers in series.
 */
#include "bake/sound/Effects.h"

#include <algorithm>
#include <array>

#include "engine/math/Math.h"

namespace slurpkin::bake::Effects {
namespace {

/// A filter is tuned again after this many frames.
constexpr size_t kTuningFrames = 16;

constexpr float kRoomSeconds = 0.9f;
constexpr float kRoomDamping = 0.35f;
/// Primes, so that the echoes never fall together and ring.
constexpr std::array<size_t, 6> kEchoFrames{1009, 1153, 1301, 1447, 1597, 1741};
constexpr std::array<size_t, 3> kDiffusionFrames{521, 347, 113};

/// A cubic through the four nearest samples.
float SampleAt(const Samples& samples, double position) {
    const auto index = static_cast<size_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(index));
    const auto at = [&](size_t i) { return i < samples.size() ? samples[i] : 0.0f; };
    // Neighbours outside the recording count as silence, so the first and last samples need no
    // special case.
    const float a = index > 0 ? at(index - 1) : 0, b = at(index), c = at(index + 1), d = at(index + 2);
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

void AddEchoes(const Samples& dry, size_t delay, Samples& wet) {
    // Each trip round the delay loses its share of 60 dB, so echoes of every length fade equally
    // fast: a delay of 0.09 seconds loses 6 dB a trip.
    const float feedback = FromDecibels(-60 * SecondsAt(delay) / kRoomSeconds);
    Samples line(delay);
    float damped = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The slot still holds what was written `delay` frames ago, so it has to be read before it
        // is overwritten.
        float& slot = line[i % delay];
        wet[i] += slot / kEchoFrames.size();
        // Blending with the previous value takes off high frequencies, so an echo grows duller
        // with each trip.
        damped = Lerp(slot, damped, kRoomDamping);
        slot = dry[i] + damped * feedback;
    }
}

// An all-pass: it spreads each echo over time but leaves the balance of frequencies as it was. The
// output needs the newly stored value, so the line is written first.
void Diffuse(Samples& samples, size_t delay) {
    Samples line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + delayed / 2;
        samples[i] = delayed - line[i % delay] / 2;
    }
}

}  // namespace

// A state-variable filter, which stays stable however fast it is swept.
void Filter(Wave& wave, Pass pass, const Curve& hertz, float resonance) {
    // The resonance must be above 0. Higher values damp less and sharpen the peak at the cutoff.
    const float damping = 1 / resonance;
    for (Samples& samples : wave.channels) {
        float bandState = 0, lowState = 0, g = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            if (i % kTuningFrames == 0) {
                // Frame 0 is always tuned, so g is set before its first use. The tangent makes up
                // for the warping of the digital filter and needs a cutoff below half the sample
                // rate.
                g = std::tan(kPi * hertz.At(SecondsAt(i) / SecondsAt(samples.size())) / kSampleRate);
            }
            const float band = (bandState + g * (samples[i] - lowState)) / (1 + g * (g + damping));
            const float low = lowState + g * band;
            const float high = samples[i] - damping * band - low;
            bandState = 2 * band - bandState;
            lowState = 2 * low - lowState;
            // The band's peak equals the resonance, so multiplying by the damping brings it back
            // to 1.
            samples[i] = pass == Pass::Low ? low : (pass == Pass::High ? high : band * damping);
        }
    }
}

Wave Transposed(const Wave& wave, const Curve& semitones) {
    const auto frames = static_cast<double>(wave.Frames());
    Wave result{std::vector<Samples>(wave.channels.size())};
    for (double position = 0; position < frames;) {
        for (size_t c = 0; c < wave.channels.size(); ++c) {
            result.channels[c].push_back(SampleAt(wave.channels[c], position));
        }
        // The pitch sets how far to step through the source: 12 semitones step 2 frames and halve
        // the length, -12 step half a frame and double it.
        position += FromSemitones(semitones.At(static_cast<float>(position / frames)));
    }
    return result;
}

void FadeEnds(Wave& wave, float inSeconds, float outSeconds) {
    const size_t frames = wave.Frames();
    const auto ramp = [](float seconds, float length) {
        // A length of 0 returns 1 at once, which also avoids dividing by it. Otherwise half a
        // cosine rises from 0 through 0.5 at the middle to 1.
        return seconds >= length ? 1 : (1 - std::cos(kPi * seconds / length)) / 2;
    };
    wave.Shape([&](size_t i) { return ramp(SecondsAt(i), inSeconds) * ramp(SecondsAt(frames - 1 - i), outSeconds); });
}

void Reverberate(Wave& wave, float amount) {
    // Lengthened first, so that the echoes have room to die away after the sound ends.
    wave.Resize(wave.Frames() + FramesIn(kRoomSeconds));
    for (Samples& samples : wave.channels) {
        Samples wet(samples.size());
        // The echoes all read the dry samples, so the wet sound is only mixed in once they are
        // done.
        for (size_t delay : kEchoFrames) AddEchoes(samples, delay, wet);
        for (size_t delay : kDiffusionFrames) Diffuse(wet, delay);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * amount;
    }
}

}  // namespace slurpkin::bake::Effects
