/*
 * Describes a sprite's place and look to the draw list and tells whether the main camera sees it.
 * Bounds, IsVisible and Draw all go through SpriteToWorld, so a flip counts alike in each.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Optional("sprite", &SpriteRenderer::sprite);
    schema.Field("color", &SpriteRenderer::color);
    schema.Field("flipX", &SpriteRenderer::flipX);
    schema.Field("flipY", &SpriteRenderer::flipY);
    schema.Field("sortingLayer", &SpriteRenderer::sortingLayer);
    schema.Field("sortingOrder", &SpriteRenderer::sortingOrder);
    schema.Field("maskInteraction", &SpriteRenderer::maskInteraction);
}

Rect SpriteRenderer::Bounds() const {
    return SpriteToWorld().Apply(sprite.Bounds());
}

bool SpriteRenderer::IsVisible() const {
    // An empty sprite or a disabled component ends the test before the camera is asked for.
    return sprite && IsActiveAndEnabled() && Camera::Main().View().Overlaps(Bounds());
}

void SpriteRenderer::Draw(DrawList& list) {
    list.SetSort({sortingLayer, sortingOrder});
    list.SetMaskInteraction(maskInteraction);
    // The rectangle comes from `sprite` alone, so `overrideSprite` has no effect on Bounds or
    // IsVisible.
    list.AddMixedSprite(sprite, overrideSprite, overrideBlend, sprite.Bounds(), SpriteToWorld(), color);
}

Affine SpriteRenderer::SpriteToWorld() const {
    Affine toWorld = PictureToWorld();
    // Only the axis is negated, not the position, so the picture turns over about its pivot: what
    // lay 3 to the right lands 3 to the left.
    if (flipX) toWorld.x = -toWorld.x;
    if (flipY) toWorld.y = -toWorld.y;
    return toWorld;
}

}  // namespace slurpkin
