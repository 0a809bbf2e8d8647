#include "bake/pictures/Walls.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

namespace slurpkin::bake {
namespace {

/// Between the traced rows, in canvas units.
constexpr double kStep = 24;
/// The walls' middle line stands this far inside the mask's edge; the ink over the edge hides what overlaps it.
constexpr double kInset = 4;
/// How far the first row lies below the rim, so that it misses the rounding of the corners.
constexpr double kBelowRim = 6;
constexpr WallPoint kFunnel{34, 44};
constexpr uint32_t kSolidAlpha = 127;

/// The first and the last solid column of a row, if it has any.
std::optional<std::pair<int, int>> SolidSpan(const Bitmap& bitmap, int row) {
    std::optional<std::pair<int, int>> span;
    for (int x = 0; x < bitmap.Width(); ++x) {
        if ((bitmap.At(x, row) >> 24) <= kSolidAlpha) continue;
        if (!span) span = std::pair{x, x};
        span->second = x;
    }
    return span;
}

}  // namespace

std::vector<WallPoint> TraceWalls(const DrawnSprite& mask) {
    const Bitmap& bitmap = mask.bitmap;
    const double scale = bitmap.Width() / mask.box.width;  // pixels to a canvas unit
    std::vector<std::optional<std::pair<int, int>>> spans;
    spans.reserve(bitmap.Height());
    for (int row = 0; row < bitmap.Height(); ++row) spans.push_back(SolidSpan(bitmap, row));
    const auto top = std::ranges::find_if(spans, [](const auto& span) { return span.has_value(); });
    if (top == spans.end()) throw std::invalid_argument(mask.name + " has nothing solid to trace");
    const int first = static_cast<int>(top - spans.begin());
    const int last =
        static_cast<int>(spans.rend() - std::ranges::find_if(spans.rbegin(), spans.rend(),
                                                             [](const auto& span) { return span.has_value(); })) -
        1;

    std::vector<int> rows;
    const auto step = static_cast<int>(std::lround(kStep * scale));
    const auto inset = static_cast<int>(std::lround(kInset * scale));
    for (int row = first + static_cast<int>(std::lround(kBelowRim * scale)); row < last - inset; row += step) {
        rows.push_back(row);
    }
    rows.push_back(last - inset);

    const auto units = [&](double pixelX, int row) {
        return WallPoint{static_cast<int>(std::lround(mask.box.x + pixelX / scale)),
                         static_cast<int>(std::lround(-(mask.box.y + row / scale)))};
    };
    std::vector<WallPoint> left;
    std::vector<WallPoint> right;
    for (const int row : rows) {
        // The narrowest of a few rows around it, so that no wall stands out of the shape.
        int from = 0;
        int to = bitmap.Width();
        for (int near = std::max(first, row - 2); near <= std::min(last, row + 2); ++near) {
            const std::optional<std::pair<int, int>>& span = spans[near];
            if (!span) continue;
            from = std::max(from, span->first);
            to = std::min(to, span->second + 1);
        }
        left.push_back(units(from + inset, row));
        right.push_back(units(to - inset, row));
    }

    std::vector<WallPoint> walls{{left.front().x - kFunnel.x, left.front().y + kFunnel.y}};
    walls.insert(walls.end(), left.begin(), left.end());
    walls.insert(walls.end(), right.rbegin(), right.rend());
    walls.push_back({right.front().x + kFunnel.x, right.front().y + kFunnel.y});
    return walls;
}

std::string FormatWalls(const std::vector<WallPoint>& walls) {
    std::string text = "[";
    for (const WallPoint& point : walls)
        text += fmt::format("{}[{}, {}]", text.size() > 1 ? ", " : "", point.x, point.y);
    return text + "]";
}

}  // namespace slurpkin::bake
