/*
 * Reads recipe numbers, checks them against their limits and interpolates between the points of a
 * curve.
 */
#include "bake/sound/Curve.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/DataNode.h"

namespace slurpkin::bake {

float Limits::Read(const DataNode& node) const {
    const float value = node.AsFloat();
    // A value that is not a number lies in no range.
    const bool inRange = value >= min && value <= max;
    if (!inRange) node.Fail(fmt::format("{} is not between {} and {}", node.text, min, max));
    return value;
}

float Limits::Read(const DataNode& map, std::string_view key, float fallback) const {
    const DataNode* node = map.Find(key);
    // The fallback is not checked against the limits.
    return node != nullptr ? Read(*node) : fallback;
}

Curve Curve::Read(const DataNode& node, Limits limits) {
    if (!node.IsList()) return Curve({limits.Read(node)});
    // At counts on at least one point; with none, the index of the last would wrap around.
    if (node.Items().empty()) node.Fail("expected at least one number");
    std::vector<float> values;
    for (const DataNode& item : node.Items()) values.push_back(limits.Read(item));
    return Curve(std::move(values));
}

Curve Curve::Read(const DataNode& map, std::string_view key, Limits limits, float fallback) {
    const DataNode* node = map.Find(key);
    return node != nullptr ? Read(*node, limits) : Curve({fallback});
}

// With points 0, 10 and 40, progress 0.75 is position 1.5, halfway from 10 to 40, which gives 25.
// At progress 1 the index is already the last, and min keeps its neighbour inside the list.
float Curve::At(float progress) const {
    const size_t last = points.size() - 1;
    const float position = Clamp01(progress) * static_cast<float>(last);
    const auto index = static_cast<size_t>(position);
    return Lerp(points[index], points[std::min(index + 1, last)], position - static_cast<float>(index));
}

}  // namespace slurpkin::bake
