#pragma once

#include <iterator>
#include <utility>

#include "engine/scene/Random.h"

namespace slurpkin {

/// Shuffles with the game's one generator, so that a seeded run repeats.
class MixArray {
public:
    template <class Array>
    static void Shuffle(Array& array) {
        for (int i = static_cast<int>(std::size(array)) - 1; i > 0; --i)
            std::swap(array[i], array[Random::Range(0, i + 1)]);
    }
};

}  // namespace slurpkin
