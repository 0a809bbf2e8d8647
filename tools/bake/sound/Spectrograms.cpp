/*
 * Bakes clips and draws the first channel of each as a picture for one contact sheet. The Ogg
 * bytes are decoded again first, so picture and label show the clip with the encoder's changes in
 * it. Each column of a picture stands for a slice of time, with the peak outline on top and a
 * separate frequency probe for each row below.
 */
#include "bake/sound/Spectrograms.h"

#include <algorithm>
#include <complex>

#include <fmt/core.h>

#include "bake/pictures/ContactSheet.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Studio.h"

namespace slurpkin::bake {
namespace {

constexpr int kEffectWidth = 380;
constexpr int kTuneWidth = 950;
constexpr float kTuneSeconds = 10;
constexpr int kOutlineHeight = 40;
constexpr int kSpectrumHeight = 150;
constexpr float kLowHertz = 60;
constexpr float kHighHertz = 16000;
constexpr float kFloorDecibels = -75;
/// A short window shows when, a long one shows what: each row gets so many cycles of its frequency, within limits.
constexpr float kCyclesPerWindow = 20;
constexpr size_t kMinWindow = 256;
constexpr size_t kMaxWindow = 2048;

float AmplitudeAt(const Samples& samples, size_t centre, float hertz) {
    // At 1000 Hz, 20 cycles make a window of 20 ms. The limits are in frames and take over at both
    // ends of the range.
    const size_t window = std::clamp(FramesIn(kCyclesPerWindow / hertz), kMinWindow, kMaxWindow);
    const std::complex<float> turn = std::polar(1.0f, 2 * kPi * hertz / kSampleRate);
    const std::complex<float> windowTurn = std::polar(1.0f, 2 * kPi / static_cast<float>(window));
    std::complex<float> probe = 1, hann = 1, sum = 0;
    // `i` runs half a window ahead of the sample it reads, which keeps the unsigned index from
    // going below zero. The first test must therefore come before the subtraction. Frames outside
    // the sound count as silence, while probe and hann still turn.
    for (size_t i = centre; i < centre + window; ++i, probe *= turn, hann *= windowTurn) {
        if (i < window / 2 || i - window / 2 >= samples.size()) continue;
        // The factor 1 - cos is a Hann window of mean 1, so a sine of amplitude A sums to about A
        // * window / 2, and the scaling on return gives A back.
        sum += probe * samples[i - window / 2] * (1 - hann.real());
    }
    return 2 * std::abs(sum) / static_cast<float>(window);
}

/// From black through violet and orange to white.
uint32_t Heat(float level) {
    const auto part = [](float value) { return static_cast<uint32_t>(255 * Clamp01(value)); };
    // Blue rises to a half at level 0.25, is gone by 0.5 and comes back only above 0.8. That gives
    // violet low down, orange at 0.75 and white at 1.
    const float blue = level < 0.5f ? std::sin(2 * kPi * level) / 2 : 5 * level - 4;
    return 0xFF000000 | part(1.8f * level - 0.1f) << 16 | part(2.2f * level - 1) << 8 | part(blue);
}

Bitmap Draw(const Samples& samples, int width) {
    Bitmap bitmap(width, kOutlineHeight + kSpectrumHeight);
    for (int x = 0; x < width; ++x) {
        // Neighbouring columns share their borders, so each sample falls into exactly one. With
        // fewer samples than columns some slices are empty, and their peak stays 0.
        const size_t from = samples.size() * x / width, to = samples.size() * (x + 1) / width;
        float peak = 0;
        for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
        for (int y = 0; y < kOutlineHeight; ++y) {
            // A peak of 0.5 lights rows 20 to 39, the lower half of the outline.
            bitmap.At(x, y) = Heat(static_cast<float>(kOutlineHeight - y) <= peak * kOutlineHeight ? 0.8f : 0.15f);
        }
        for (int y = 0; y < kSpectrumHeight; ++y) {
            // Rows are spaced evenly by ratio, from 16 kHz at the top down towards 60 Hz. Row 75,
            // halfway, lies at about 980 Hz.
            const float hertz = kHighHertz * std::pow(kLowHertz / kHighHertz, static_cast<float>(y) / kSpectrumHeight);
            const float decibels = ToDecibels(AmplitudeAt(samples, from, hertz));
            // 0 dB is white and the floor is black; -30 dB gives 1 - 30 / 75, a level of 0.6.
            bitmap.At(x, kOutlineHeight + y) = Heat(Clamp01(1 - decibels / kFloorDecibels));
        }
    }
    return bitmap;
}

}  // namespace

Bitmap Spectrograms(const Path& bank, std::span<const std::string> names) {
    std::vector<DrawnSprite> pictures;
    for (const Recipe& recipe : Recipe::LoadBank(bank)) {
        if (!names.empty() && std::ranges::find(names, recipe.Name()) == names.end()) continue;
        const Wave wave = DecodeOgg(recipe.Bake());
        const float seconds = SecondsAt(wave.Frames());
        Bitmap bitmap = Draw(wave.channels.front(), seconds < kTuneSeconds ? kEffectWidth : kTuneWidth);
        const ViewBox box{0, 0, static_cast<double>(bitmap.Width()), static_cast<double>(bitmap.Height())};
        pictures.push_back({fmt::format("{}  {:.2f}s  peak {:.1f}  loud {:.0f}", recipe.Name(), seconds,
                                        ToDecibels(wave.Peak()), Mastering::PeakLoudness(wave)),
                            box,
                            {},
                            std::move(bitmap)});
    }
    if (pictures.empty()) throw std::runtime_error(fmt::format("{}: no such clips", bank.string()));
    return ContactSheet(pictures);
}

}  // namespace slurpkin::bake
