#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

/// An unseen shape, the part of a sprite that is at least half solid, inside or outside of which sprites with a mask
/// interaction show. It acts on the whole of its sorting group, or on the whole scene when it is in none.
class SpriteMask final : public Drawable {
public:
    static void Describe(Schema<SpriteMask>& schema);

    /// The upright bounds of the sprite's native rectangle, in the world.
    Rect Bounds() const { return PictureToWorld().Apply(sprite.Bounds()); }

    void Draw(DrawList& list) override;

    Sprite sprite;
};

}  // namespace slurpkin
