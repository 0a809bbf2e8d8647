#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/Math.h"

namespace slurpkin {

/// A seedable generator that gives the same numbers on every machine.
class Generator {
public:
    explicit Generator(uint64_t seed = 1) : state(seed) {}

    uint64_t Next();
    /// From 0 up to but not including 1.
    float Value();
    /// From `min` up to but not including `max`; `min` when there is nothing in between.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

private:
    uint64_t state;
};

/// The game's one source of chance, seeded by the program.
namespace Random {

void Seed(uint64_t seed);
float Value();
/// The upper bound is excluded.
int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideUnitCircle();

/// One item of a list. Throws when it is empty.
template <class List>
decltype(auto) Pick(List&& list) {
    return list.at(static_cast<size_t>(Range(0, static_cast<int>(std::size(list)))));
}

}  // namespace Random
}  // namespace slurpkin
