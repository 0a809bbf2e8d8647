#pragma once

#include <string>
#include <vector>

#include "bake/pictures/DrawnSprite.h"

namespace slurpkin::bake {

/// Trims the sprites, packs them into pages and writes `<key>.<page>.png` and the index `<key>.atlas` below `out`.
/// Returns the files written. A very large sprite gets a page of its own, so that it loads without its siblings.
///
/// The index has a line for each page and then one for each sprite, in the given order. Rectangles in canvas units
/// are `left bottom right top` around the pivot, y up:
///
///     page WIDTH HEIGHT
///     sprite NAME PAGE X Y WIDTH HEIGHT  NATIVE_RECT  TRIMMED_RECT  SLICE_LEFT TOP RIGHT BOTTOM  IS_OPAQUE
std::vector<std::string> WriteAtlas(const std::vector<DrawnSprite>& sprites, const std::string& key, const Path& out);

}  // namespace slurpkin::bake
