#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

/// Shows a sprite in the world, with its pivot on the object and `kPixelsPerUnit` of its units to one of the object's.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    /// The upright bounds of the sprite's native rectangle, in the world.
    Rect Bounds() const;
    /// Whether it is switched on and any of it is in the camera's view. It needs no frame to have been drawn.
    bool IsVisible() const;

    void Draw(DrawList& list) override;

    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    /// A second picture that is mixed in: not at all at a blend of 0, fully at 1.
    Sprite overrideSprite;
    float overrideBlend = 0;

private:
    Affine SpriteToWorld() const;
};

}  // namespace slurpkin
