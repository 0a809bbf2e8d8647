#pragma once

#include <string>
#include <vector>

#include "bake/pictures/DrawnSprite.h"

namespace slurpkin::bake {

/// A point in canvas units, y up, as a collider's outline takes it.
struct WallPoint {
    int x = 0;
    int y = 0;
    bool operator==(const WallPoint&) const = default;
};

/// The walls that hold toppings in a cup, traced from its mask: down the inside of the left side, across the bottom
/// and up the right side, just inside the ink, with a short funnel above each rim that steers falling toppings in.
/// Throws when the mask is empty.
std::vector<WallPoint> TraceWalls(const DrawnSprite& mask);

/// As a cup template writes them: `[[-112, 378], [-78, 334], ...]`.
std::string FormatWalls(const std::vector<WallPoint>& walls);

}  // namespace slurpkin::bake
