#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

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

    /// Orders the array by a key drawn for each element, in the array's order, lowest key first and ties as they
    /// stood. With keys drawn by chance this is a shuffle that draws once for each element, in a known order.
    template <class Array, class DrawKey>
    static void SortByDrawnKeys(Array& array, DrawKey drawKey) {
        using Element = std::ranges::range_value_t<Array>;
        std::vector<std::pair<float, Element>> keyed;
        keyed.reserve(std::size(array));
        for (Element& element : array) keyed.emplace_back(drawKey(), std::move(element));
        std::ranges::stable_sort(keyed, {}, &std::pair<float, Element>::first);
        auto out = std::begin(array);
        for (auto& [key, element] : keyed) *out++ = std::move(element);
    }
};

}  // namespace slurpkin
