#pragma once

#include <memory>
#include <vector>

namespace slurpkin {

class AudioClip;

/// The mixer, and the decoded clips that it plays. A program that wants to be heard opens one and provides it as a
/// service for longer than its engine runs; without one the game is silent and otherwise the same.
class AudioOutput {
public:
    static constexpr int kLoopbackRate = 44100;

    /// The default device. Null when there is none.
    static std::unique_ptr<AudioOutput> Open();
    /// A mixer that is heard only through `Capture`, and that waits for its clips so that every run repeats.
    static std::unique_ptr<AudioOutput> OpenLoopback();
    ~AudioOutput();

    /// Starts decoding the clip on another thread, unless that was done before. Any thread may call it.
    void Prepare(const AudioClip& clip);
    /// The mixer's name for the clip's samples: 0 when they cannot be had without waiting, and for good if they
    /// cannot be decoded.
    unsigned BufferFor(const AudioClip& clip);

    /// Mixes the next frames of a loopback output, left and right in turn.
    std::vector<float> Capture(int frames);

private:
    struct State;

    explicit AudioOutput(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

}  // namespace slurpkin
