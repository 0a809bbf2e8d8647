#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

/// What decides the shape of a text. Lengths are in canvas units.
struct TextStyle {
    float size = 48;
    /// Above 0, the text shrinks until it fits its box, but not below this size.
    float minSize = 0;
    /// Where the text sits in its box: (0, 1) is the top left, (0.5, 0.5) the centre.
    Vec2 alignment{0.5f, 0.5f};
    bool wrap = true;
    /// A multiple of the normal distance between lines.
    float lineSpacing = 1;
    /// How far the outline reaches beyond the letters. It shrinks with the text.
    float outlineWidth = 0;
    /// Room kept after the last letter, for something that follows the text on its last line. When that line has no
    /// such room left, an empty line under it holds the room.
    float tailRoom = 0;
    /// What `<sprite=0>`, `<sprite=1>` and so on stand for.
    std::vector<Sprite> sprites;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace slurpkin
