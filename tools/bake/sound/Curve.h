#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/DataNode.h"

namespace slurpkin::bake {

/// The values that a number of a recipe may take.
struct Limits {
    /// The node's number. Fails at its line when it is outside.
    float Read(const DataNode& node) const;
    /// The same for an optional entry of a map.
    float Read(const DataNode& map, std::string_view key, float fallback) const;

    float min;
    float max;
};

inline constexpr Limits kSeconds{0, 120};
inline constexpr Limits kHertz{1, 18000};
inline constexpr Limits kFraction{0, 1};
inline constexpr Limits kDecibels{-60, 12};
inline constexpr Limits kSemitones{-36, 36};

/// A value that changes over the length of a sound. It is written as one number, or as a list of evenly spaced points
/// that are joined by straight lines.
class Curve {
public:
    explicit Curve(std::vector<float> values) : points(std::move(values)) {}
    static Curve Read(const DataNode& node, Limits limits);
    static Curve Read(const DataNode& map, std::string_view key, Limits limits, float fallback);

    /// `progress` runs from 0 to 1.
    float At(float progress) const;
    const std::vector<float>& Points() const { return points; }

private:
    std::vector<float> points;
};

}  // namespace slurpkin::bake
