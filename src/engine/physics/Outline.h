#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace slurpkin {

/// A shape as points and a margin around them: one point makes a circle, more make a polygon or an open line.
struct Outline {
    Outline Transformed(const Affine& transform) const;
    Rect Bounds() const;
    /// Exact for any closed shape, hollow or not.
    bool Contains(Vec2 point) const;
    /// Treats both shapes as their convex hulls.
    bool Overlaps(const Outline& other) const;
    bool IsCloseTo(const Outline& other) const;

    std::vector<Vec2> points;
    float radius = 0;
    bool open = false;
};

}  // namespace slurpkin
