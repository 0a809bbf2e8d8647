/*
 * Brings a finished mix to its target loudness and turns it into Ogg bytes. Effects and loops are
 * both cleared of rumble, faded and amplified, but an effect gets silent margins while a loop has
 * its tail folded in. Loudness is measured on a filtered copy, so the weighting does not colour
 * the clip itself.
 */
#include "bake/sound/Mastering.h"

#include <algorithm>

#include "bake/sound/Effects.h"
#include "bake/sound/Studio.h"

namespace slurpkin::bake::Mastering {
namespace {

constexpr float kCeilingDecibels = -2;
// Looser than the ceiling that Encode aims for, so a retry has 0.8 dB of room for what encoding
// adds.
constexpr float kEncodedCeilingDecibels = -1.2f;
constexpr float kRumbleHertz = 35;
constexpr float kMomentSeconds = 0.2f;
constexpr float kFadeInSeconds = 0.002f;
constexpr float kFadeOutSeconds = 0.02f;
/// The encoder smears an attack a little way back in time; this much silence takes it up.
constexpr float kMarginSeconds = 0.006f;

/// The power of each frame, with the bass turned down and the treble up.
Samples HeardPower(Wave wave) {
    constexpr float kBassHertz = 80, kTrebleHertz = 1500, kTrebleBoost = 0.6f;
    Effects::Filter(wave, Effects::Pass::High, Curve({kBassHertz}));
    Wave treble = wave;
    Effects::Filter(treble, Effects::Pass::High, Curve({kTrebleHertz}));
    wave.Add(treble, 0, kTrebleBoost);

    Samples power(wave.Frames());
    // Dividing by the channel count makes a mono sound and the same sound on two channels measure
    // alike.
    const auto count = static_cast<float>(wave.channels.size());
    for (const Samples& channel : wave.channels) {
        for (size_t i = 0; i < power.size(); ++i) power[i] += channel[i] * channel[i] / count;
    }
    return power;
}

float LoudestWindow(const Wave& wave, size_t window) {
    const Samples power = HeardPower(wave);
    double sum = 0, most = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        // A running sum: with a window of 3, frame 3 comes in as frame 0 drops out. The divisor
        // below stays the full window even for a shorter wave, so a steady 0.05 s click measures 6
        // dB lower in a 0.2 s window than a sound that fills it.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        most = std::max(most, sum);
    }
    return ToDecibels(static_cast<float>(std::sqrt(most / static_cast<double>(window))));
}

void Amplify(Wave& wave, float decibels) {
    // The peak has the last word: a wave peaking at -8 dB that asks for 10 dB more gets only 6,
    // and stays quieter than its target.
    wave.Scale(FromDecibels(std::min(decibels, kCeilingDecibels - ToDecibels(wave.Peak()))));
}

}  // namespace

float PeakLoudness(const Wave& wave) {
    return LoudestWindow(wave, FramesIn(kMomentSeconds));
}

float MeanLoudness(const Wave& wave) {
    return LoudestWindow(wave, wave.Frames());
}

void FinishEffect(Wave& wave, float loudness) {
    Effects::Filter(wave, Effects::Pass::High, Curve({kRumbleHertz}));
    // Trimming comes before the fades, so that the fade-out falls on sound and not on trailing
    // silence. The margins are added last, after the level is set.
    wave.TrimEnd();
    Effects::FadeEnds(wave, kFadeInSeconds, kFadeOutSeconds);
    Amplify(wave, loudness - PeakLoudness(wave));

    Wave padded;
    padded.Add(wave, FramesIn(kMarginSeconds), 1);
    padded.Resize(padded.Frames() + FramesIn(kMarginSeconds));
    wave = std::move(padded);
}

void FinishLoop(Wave& wave, size_t frames, float loudness) {
    Effects::Filter(wave, Effects::Pass::High, Curve({kRumbleHertz}));
    Effects::FadeEnds(wave, kFadeInSeconds, kFadeOutSeconds);
    for (Samples& channel : wave.channels) {
        // The modulo lets a tail longer than the loop wrap round several times. The fades are
        // already done, so the fade-out lies at the end of the tail.
        for (size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
    }
    wave.Resize(frames);
    Amplify(wave, loudness - MeanLoudness(wave));
}

std::string Encode(Wave wave, const Studio& studio) {
    while (true) {
        std::string ogg = studio.Encode(wave);
        const float peak = ToDecibels(DecodeOgg(ogg).Peak());
        if (peak <= kEncodedCeilingDecibels) return ogg;
        // Scales the unencoded wave, so losses do not pile up from pass to pass. A peak of -0.5 dB
        // asks for 1.5 dB less, and every retry lowers the wave by more than 0.8 dB.
        wave.Scale(FromDecibels(kCeilingDecibels - peak));
    }
}

}  // namespace slurpkin::bake::Mastering
