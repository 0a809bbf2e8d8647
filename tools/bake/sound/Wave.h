#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace slurpkin::bake {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

inline float SecondsAt(size_t frame) {
    return static_cast<float>(frame) / kSampleRate;
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

inline float ToDecibels(float amplitude) {
    return 20 * std::log10(std::fmax(amplitude, 1e-9f));
}

inline float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

/// Sound being worked on: one channel or two, of equal length, at `kSampleRate`.
struct Wave {
    static Wave Mono(Samples samples) { return {{std::move(samples)}}; }
    static Wave FromInterleaved(const Samples& samples, size_t channelCount);

    Samples Interleaved() const;
    size_t Frames() const { return channels.empty() ? 0 : channels.front().size(); }
    float Peak() const;

    void Resize(size_t frames);
    void Scale(float factor);
    /// Mixes `other` in from that frame on, growing in length and channels as needed.
    void Add(const Wave& other, size_t startFrame, float gain);
    /// Drops what is inaudible beside the peak from both ends, or from the end alone.
    void TrimStart();
    void TrimEnd();

    /// Multiplies each frame by `gainAt(frame)`.
    template <class Gain>
    void Shape(Gain gainAt) {
        for (size_t frame = 0, frames = Frames(); frame < frames; ++frame) {
            const float gain = gainAt(frame);
            for (Samples& channel : channels) channel[frame] *= gain;
        }
    }

    std::vector<Samples> channels;
};

}  // namespace slurpkin::bake
