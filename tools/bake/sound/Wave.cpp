/*
 * Converts, mixes and trims sound kept as one sample list per channel. Samples come in and go out
 * interleaved; in between, the operations change the channels in place. The length is read from
 * the first channel alone, so the channels must stay equally long.
 */
#include "bake/sound/Wave.h"

#include <algorithm>

namespace slurpkin::bake {
namespace {

constexpr float kInaudibleDecibels = -52;

bool IsLouder(const Wave& wave, size_t frame, float level) {
    return std::ranges::any_of(wave.channels, [&](const Samples& samples) { return std::abs(samples[frame]) > level; });
}

}  // namespace

Wave Wave::FromInterleaved(const Samples& samples, size_t channelCount) {
    // The division drops an incomplete last frame: 7 samples in 2 channels give 3 frames.
    // `channelCount` must not be 0.
    Wave wave{std::vector<Samples>(channelCount, Samples(samples.size() / channelCount))};
    for (size_t i = 0; i < wave.Frames() * channelCount; ++i) {
        wave.channels[i % channelCount][i / channelCount] = samples[i];
    }
    return wave;
}

Samples Wave::Interleaved() const {
    const size_t count = channels.size();
    Samples samples(Frames() * count);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = channels[i % count][i / count];
    return samples;
}

float Wave::Peak() const {
    float peak = 0;
    for (const Samples& channel : channels) {
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Wave::Resize(size_t frames) {
    for (Samples& channel : channels) channel.resize(frames);
}

void Wave::Scale(float factor) {
    Shape([factor](size_t) { return factor; });
}

void Wave::Add(const Wave& other, size_t startFrame, float gain) {
    while (channels.size() < other.channels.size()) channels.push_back(channels.empty() ? Samples{} : channels.front());
    // Never shortens: 100 frames with 50 added at frame 80 become 130, the new ones silent until
    // mixed into.
    Resize(std::max(Frames(), startFrame + other.Frames()));
    for (size_t c = 0; c < channels.size(); ++c) {
        // The modulo feeds a mono sound to both channels of a stereo one.
        const Samples& from = other.channels[c % other.channels.size()];
        for (size_t i = 0; i < from.size(); ++i) channels[c][startFrame + i] += from[i] * gain;
    }
}

void Wave::TrimStart() {
    // The comparison is strict, so a silent wave, whose peak and level are 0, is trimmed to
    // nothing.
    const float level = Peak() * FromDecibels(kInaudibleDecibels);
    size_t first = 0;
    while (first < Frames() && !IsLouder(*this, first, level)) ++first;
    for (Samples& channel : channels) channel.erase(channel.begin(), channel.begin() + static_cast<ptrdiff_t>(first));
}

void Wave::TrimEnd() {
    const float level = Peak() * FromDecibels(kInaudibleDecibels);
    size_t frames = Frames();
    while (frames > 0 && !IsLouder(*this, frames - 1, level)) --frames;
    Resize(frames);
}

}  // namespace slurpkin::bake
