#pragma once

#include <cstdint>

#include "bake/sound/Wave.h"
#include "engine/assets/DataNode.h"

namespace slurpkin::bake {

/// The chance in a recipe. It gives the same numbers on every machine, so a bake repeats.
class Dice {
public:
    /// From -1 to 1.
    float Roll() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<float>(static_cast<int32_t>(state >> 32)) / 0x1p31f;
    }

private:
    uint64_t state = 1;
};

/// The layers that are computed from nothing. Each reads its own keys of the layer.
namespace Synthesis {

Wave Tone(const DataNode& layer, Dice& dice);
Wave Noise(const DataNode& layer, Dice& dice);
/// A wordless voice that glides through vowels.
Wave Sing(const DataNode& layer, Dice& dice);

}  // namespace Synthesis
}  // namespace slurpkin::bake
