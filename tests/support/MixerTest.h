#pragma once

#include <cmath>
#include <numeric>
#include <span>

#include "bake/Files.h"
#include "bake/sound/Studio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "platform/TestDevice.h"
#include "support/EngineTest.h"

namespace slurpkin {

/// A running engine whose mix can be listened to.
class MixerTest : public EngineTest {
protected:
    /// Below the last bit of a clip.
    static constexpr float kSilence = 1e-5f;

    /// Runs the game and returns the mean level of what was heard on the left meanwhile.
    float Listen(float seconds) {
        std::vector<float> left;
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            RunFrames(1);
            const std::vector<float> mix = output->Capture(static_cast<int>(bake::FramesIn(kFrame)));
            for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
        }
        return Level(left);
    }

    /// Listens, and compares the level with that of the clip's own samples from that position on.
    float GainOf(const std::string& key, float from, float seconds) {
        bake::Samples samples = bake::DecodeOgg(bake::ReadFile(AudioClip::Find(key).File())).channels.front();
        samples.resize(bake::FramesIn(from) + bake::FramesIn(seconds));
        return Listen(seconds) / Level(std::span(samples).subspan(bake::FramesIn(from)));
    }

    TestDevice device;
    std::unique_ptr<AudioOutput> output = AudioOutput::OpenLoopback();
    Provided<AudioOutput> providedOutput{*output};

private:
    static float Level(std::span<const float> samples) {
        const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
        return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    }
};

}  // namespace slurpkin
