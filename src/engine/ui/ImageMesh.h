#pragma once

#include "engine/math/Math.h"

namespace slurpkin {

class DrawList;
class Sprite;

/// The shapes into which an image cuts its sprite.
struct ImageMesh {
    /// Stretches the sprite over `area` without stretching its borders, and keeps what lies inside `visible`. Where
    /// the borders have no room they all shrink alike, so that round ends stay round.
    void AddSliced(const Rect& area, const Rect& visible) const;
    /// Stretches the sprite over `area` and keeps a share of the full turn from twelve o'clock.
    void AddSector(const Rect& area, float share, bool clockwise) const;

    DrawList& list;
    const Sprite& sprite;
    const Affine& toWorld;
    Color color;
};

}  // namespace slurpkin
