/*
 * Turns a sprite into quads or triangles on a draw list. The sliced path treats each axis apart:
 * it splits sprite and target into three strips, cuts each pair down to what is on the texture and
 * visible, then crosses columns with rows into at most nine quads. The sector path builds one
 * triangle fan around the centre of the sprite's trimmed rectangle.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace slurpkin {
namespace {

constexpr float kFullTurn = 360;

/// A stretch of one axis.
struct Span {
    float At(float fraction) const { return Lerp(from, to, fraction); }
    float FractionOf(float value) const { return (value - from) / (to - from); }

    float from;
    float to;
};

/// A stretch of the sprite and where it is shown.
struct Strip {
    Span source;
    Span shown;
};

Span Along(const Rect& rect, int axis) {
    return {rect.min[axis], rect.max[axis]};
}

/// The first border, the middle and the last border.
std::array<Span, 3> Thirds(Span span, float first, float last) {
    return {{{span.from, span.from + first}, {span.from + first, span.to - last}, {span.to - last, span.to}}};
}

/// What is left of a strip that is both on the texture and visible.
std::optional<Strip> Cut(Strip strip, Span onTexture, Span visible) {
    const auto [source, shown] = strip;
    // An absent border or a squeezed-out middle gives an empty strip; dropping it here also keeps
    // FractionOf from dividing by zero.
    if (source.to <= source.from || shown.to <= shown.from) return std::nullopt;
    // Both spans are cut at the same fractions, so picture and place stay matched. With source 0
    // to 10 on the texture from 2, shown at 100 to 200 and visible from 150, `from` is max(0, 0.2,
    // 0.5), leaving source 5 to 10 at 150 to 200.
    const float from = std::max({0.0f, source.FractionOf(onTexture.from), shown.FractionOf(visible.from)});
    const float to = std::min({1.0f, source.FractionOf(onTexture.to), shown.FractionOf(visible.to)});
    if (to <= from) return std::nullopt;
    return Strip{{source.At(from), source.At(to)}, {shown.At(from), shown.At(to)}};
}

/// Where a ray from a point inside a rectangle leaves it.
Vec2 Exit(const Rect& rect, Vec2 from, Vec2 direction) {
    float distance = INFINITY;
    for (const int axis : {0, 1}) {
        // A ray along the other axis never meets these edges, and the division below would be by
        // zero.
        if (direction[axis] == 0) continue;
        const float edge = direction[axis] > 0 ? rect.max[axis] : rect.min[axis];
        distance = std::min(distance, (edge - from[axis]) / direction[axis]);
    }
    return from + direction * distance;
}

}  // namespace

void ImageMesh::AddSliced(const Rect& area, const Rect& visible) const {
    const SliceBorder& border = sprite.Border();
    const Vec2 first{border.left, border.bottom};
    const Vec2 last{border.right, border.top};
    float scale = 1;
    for (const int axis : {0, 1}) {
        const float borders = first[axis] + last[axis];
        // The tighter axis sets the scale for both. Borders of 40 and 40 in a width of 60 give
        // 0.75, so each shows at 30 and the middle vanishes.
        if (borders > 0) scale = std::min(scale, std::max(0.0f, area.Size()[axis]) / borders);
    }

    const auto strips = [&](int axis) {
        const auto source = Thirds(Along(sprite.Bounds(), axis), first[axis], last[axis]);
        const auto shown = Thirds(Along(area, axis), first[axis] * scale, last[axis] * scale);
        std::array<std::optional<Strip>, 3> cut;
        for (size_t i = 0; i < cut.size(); ++i) {
            cut[i] = Cut({source[i], shown[i]}, Along(sprite.Trimmed(), axis), Along(visible, axis));
        }
        return cut;
    };
    const auto columns = strips(0);
    for (const std::optional<Strip>& row : strips(1)) {
        if (!row) continue;
        const Strip& y = *row;
        for (const std::optional<Strip>& column : columns) {
            if (!column) continue;
            const Strip& x = *column;
            const Rect uv{sprite.UvAt({x.source.from, y.source.from}), sprite.UvAt({x.source.to, y.source.to})};
            const Rect patch{{x.shown.from, y.shown.from}, {x.shown.to, y.shown.to}};
            list.AddQuad(sprite.GetTexture(), patch, uv, toWorld, color);
        }
    }
}

void ImageMesh::AddSector(const Rect& area, float share, bool clockwise) const {
    const Rect& rect = sprite.Trimmed();
    const Vec2 center = rect.Center();
    const float corner = Degrees(std::atan2(rect.Size().x, rect.Size().y));
    const float end = share * kFullTurn;

    std::vector<MeshVertex> fan;
    const auto add = [&](Vec2 point) {
        // Dividing by the full size, not the trimmed one, keeps the sprite's empty margins in
        // `area`.
        fan.push_back({area.At((point - sprite.Bounds().min) / sprite.Size()), sprite.UvAt(point), kWhite});
    };
    add(center);
    // The fan needs a point at each corner it passes, or its rim would cut across them. For a
    // quarter of a square, `end` is 90: the points lie at 0, 45 and 90, the last being 135 held
    // back to `end`.
    for (const float angle : {0.0f, corner, 180 - corner, 180 + corner, kFullTurn - corner, kFullTurn}) {
        const float turned = std::min(angle, end);
        add(Exit(rect, center, Direction(90 + (clockwise ? -turned : turned))));
        if (angle >= end) break;
    }

    std::vector<uint16_t> corners;
    for (size_t i = 2; i < fan.size(); ++i) {
        corners.insert(corners.end(), {0, static_cast<uint16_t>(i - 1), static_cast<uint16_t>(i)});
    }
    list.AddTriangles(sprite.GetTexture(), fan, corners, toWorld, color);
}

}  // namespace slurpkin
