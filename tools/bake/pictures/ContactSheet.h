#pragma once

#include <vector>

#include "bake/pictures/DrawnSprite.h"

namespace slurpkin::bake {

/// Lays sprites out in labelled rows for a person to judge: each on its box, with a cross at its pivot, and all at one
/// zoom so that their outlines compare. Only backdrops are shown smaller than the rest.
Bitmap ContactSheet(const std::vector<DrawnSprite>& sprites);

}  // namespace slurpkin::bake
