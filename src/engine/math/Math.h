#pragma once

#include <cmath>
#include <initializer_list>
#include <numbers>

#include <glm/vec2.hpp>

namespace slurpkin {

/// A point or a direction. y runs upwards everywhere: in the world, on the canvas and in screen pixels.
using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
/// Pictures are drawn in canvas units; this many make one world unit.
inline constexpr float kPixelsPerUnit = 192;
inline constexpr float kCanvasHeight = 1920;

constexpr float Radians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float Degrees(float radians) {
    return radians * 180 / kPi;
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// Not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

/// Steps from `from` by at most `maxStep`, without passing `to`.
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

/// The unit vector at an angle counter-clockwise from the x axis.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at a fraction of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    void Include(Vec2 p) {
        min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y)};
        max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y)};
    }
    bool operator==(const Rect&) const = default;
};

/// A colour with straight (not premultiplied) alpha, each part from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};

/// A 2D affine transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then rotates counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }

    Vec2 Apply(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Vec2 ApplyToDirection(Vec2 d) const { return {x.x * d.x + y.x * d.y, x.y * d.x + y.y * d.y}; }
    /// The upright bounds of a transformed rectangle.
    Rect Apply(const Rect& rect) const {
        Rect bounds{Apply(rect.min), Apply(rect.min)};
        for (Vec2 corner : {Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}}) {
            bounds.Include(Apply(corner));
        }
        return bounds;
    }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {ApplyToDirection(inner.x), ApplyToDirection(inner.y), Apply(inner.origin)};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A transform that was scaled to nothing has no inverse; it then maps everything to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float k = std::isnormal(determinant) ? 1 / determinant : 0;
        Affine inverse{{y.y * k, -x.y * k}, {-y.x * k, x.x * k}};
        inverse.origin = -inverse.ApplyToDirection(origin);
        return inverse;
    }
};

}  // namespace slurpkin
