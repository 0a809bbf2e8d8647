#pragma once

#include <array>
#include <string>

#include "bake/pictures/Bitmap.h"

namespace slurpkin::bake {

/// An SVG viewBox, in canvas units around the pivot. As in SVG, y runs down.
struct ViewBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Nine-slice borders in canvas units: left, top, right, bottom.
using Slice = std::array<double, 4>;

/// A sprite as pixels, not yet trimmed: the bitmap spans the whole box, at whatever resolution.
struct DrawnSprite {
    std::string name;
    ViewBox box;
    Slice slice{};
    Bitmap bitmap;
};

}  // namespace slurpkin::bake
