/*
 * Geometry on an outline, which is a list of points with a radius around them: moving it, bounding
 * it, and testing it against a point or another outline. Overlap is left to Box2D's distance
 * function, after a cheap test of the bounds.
 */
#include "engine/physics/Outline.h"

#include <algorithm>

#include <box2d/b2_distance.h>

namespace slurpkin {
namespace {

constexpr float kTolerance = 1e-3f;

std::vector<b2Vec2> ToBox2d(const std::vector<Vec2>& points) {
    std::vector<b2Vec2> converted;
    converted.reserve(points.size());
    for (const Vec2 point : points) converted.emplace_back(point.x, point.y);
    return converted;
}

}  // namespace

Outline Outline::Transformed(const Affine& transform) const {
    Outline result = *this;
    for (Vec2& point : result.points) point = transform.Apply(point);
    // The longer axis decides, so a circle stays a circle: scaled by 2 and 3, radius 1 becomes 3.
    result.radius *= std::max(Length(transform.x), Length(transform.y));
    return result;
}

Rect Outline::Bounds() const {
    // There must be at least one point.
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds.Include(point);
    return {bounds.min - radius, bounds.max + radius};
}

bool Outline::Contains(Vec2 point) const {
    if (points.size() == 1) return Distance(points[0], point) < radius;
    bool inside = false;
    Vec2 a = points.back();
    for (const Vec2 b : points) {
        // Counts the edges to the right of the point; an odd number means inside. Level edges
        // never span, so the division below is not by zero.
        const bool spans = (a.y > point.y) != (b.y > point.y);
        if (spans && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
        a = b;
    }
    return inside && !open;
}

bool Outline::Overlaps(const Outline& other) const {
    if (!Bounds().Overlaps(other.Bounds())) return false;
    const std::vector<b2Vec2> mine = ToBox2d(points);
    const std::vector<b2Vec2> theirs = ToBox2d(other.points);
    b2DistanceInput input;
    // The proxy keeps a pointer to the points, so both vectors must outlive the call to
    // `b2Distance`.
    input.proxyA.Set(mine.data(), static_cast<int32>(mine.size()), radius);
    input.proxyB.Set(theirs.data(), static_cast<int32>(theirs.size()), other.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output.distance < kTolerance;
}

bool Outline::IsCloseTo(const Outline& other) const {
    // Points are compared in order, so the same corners listed from another start do not match.
    return std::abs(radius - other.radius) < kTolerance &&
           std::ranges::equal(points, other.points, [](Vec2 a, Vec2 b) { return Distance(a, b) < kTolerance; });
}

}  // namespace slurpkin
