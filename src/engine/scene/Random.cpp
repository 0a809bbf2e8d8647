/*
 * Steps a 64-bit state and shapes its output into floats, ranges and points; the functions in
 * `Random` share one such generator, so each draw shifts the results of later ones.
 */
#include "engine/scene/Random.h"

#include "engine/scene/Use.h"

namespace slurpkin {

// SplitMix64: the standard library's distributions differ between implementations, and a script must repeat anywhere.
uint64_t Generator::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Generator::Value() {
    constexpr int kFloatBits = 24;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int Generator::Range(int min, int max) {
    // An empty range draws nothing and leaves the state alone.
    if (max <= min) return min;
    // Widened first, since `max - min` can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float Generator::Range(float min, float max) {
    return Lerp(min, max, Value());
}

Vec2 Generator::InsideUnitCircle() {
    const Vec2 direction = Direction(Range(0.0f, 360.0f));
    // The square root evens out the density: a quarter of the points fall within radius 0.5.
    return direction * std::sqrt(Value());
}

namespace Random {

void Seed(uint64_t seed) {
    Use<Generator>() = Generator(seed);
}

float Value() {
    return Use<Generator>().Value();
}

int Range(int min, int max) {
    return Use<Generator>().Range(min, max);
}

float Range(float min, float max) {
    return Use<Generator>().Range(min, max);
}

Vec2 InsideUnitCircle() {
    return Use<Generator>().InsideUnitCircle();
}

}  // namespace Random
}  // namespace slurpkin
