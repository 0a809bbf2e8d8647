/*
 * Draws a sprite, whole, sliced or partly filled, in the object's rectangle. `Area` settles where
 * the picture goes, `Filled` how much of that shows, and `Draw` picks the simplest way to draw it.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/Layout.h"

namespace slurpkin {

SLURPKIN_COMPONENT(Image);

void Image::Describe(Schema<Image>& schema) {
    schema.Optional("sprite", &Image::sprite);
    schema.Field("color", &Image::color);
    schema.Field("preserveAspect", &Image::preserveAspect);
    schema.Field("fill", &Image::fill);
    schema.Field("fillAmount", &Image::fillAmount);
    schema.Field("fillReversed", &Image::fillReversed);
    schema.Field("raycastTarget", &Image::raycastTarget);
}

void Image::SetNativeSize() {
    if (Shown()) Object().SetSize(Shown().Size());
}

Rect Image::Area() const {
    const Rect rect = Object().LocalRect();
    // An object without a size takes the sprite's own bounds.
    if (rect.Size() == Vec2{0}) return Shown().Bounds();
    if (!preserveAspect || !Shown()) return rect;
    // The smaller ratio wins: a 400 by 100 sprite in a 200 by 200 rectangle has ratios 0.5 and 2,
    // and becomes 200 by 50.
    const Vec2 room = rect.Size() / Shown().Size();
    return Alignment{}.Place(Shown().Size() * std::min(room.x, room.y), rect);
}

Rect Image::Filled(Rect area) const {
    if (fill == Fill::None) return area;
    const int axis = fill == Fill::Vertical ? 1 : 0;
    // At a width of 200 and an amount of 0.25, 150 is taken off the right end, or off the left
    // when reversed.
    const float empty = area.Size()[axis] * (1 - Clamp01(fillAmount));
    if (fillReversed) {
        area.min[axis] += empty;
    } else {
        area.max[axis] -= empty;
    }
    return area;
}

Rect Image::BarShape(const Rect& area) const {
    // Shorter than it is thick, a bar would lose its round ends; it is cut off instead.
    const float length = std::max(Filled(area).Size().x, std::min(area.Size().x, area.Size().y));
    return Alignment{{fillReversed ? 1 : 0, 0}}.Place({length, area.Size().y}, area);
}

void Image::Draw(DrawList& list) {
    // `Button` sets `disabledSprite`, which takes precedence over the usual picture.
    const Sprite& picture = disabledSprite ? disabledSprite : Shown();
    const Affine& toWorld = Object().WorldTransform();
    const Rect area = Area();
    if (!picture) {
        // An image that still waits for its sprite must not flash white.
        if (color.WithAlpha(1) != kWhite) list.AddQuad(nullptr, Filled(area), {}, toWorld, color);
        return;
    }
    // During a blend the fill settings are not consulted.
    if (blendSprite && blend > 0) return list.AddMixedSprite(picture, blendSprite, blend, area, toWorld, color);

    const ImageMesh mesh{list, picture, toWorld, color};
    if (fill == Fill::Radial) {
        mesh.AddSector(area, Clamp01(fillAmount), !fillReversed);
    } else if (fill == Fill::None && !picture.IsSliced()) {
        list.AddSprite(picture, area, toWorld, color);
    } else {
        // The first rectangle shapes the slices and the second limits what shows. Only a bar's
        // shape follows the fill; otherwise the full shape is cut.
        mesh.AddSliced(fill == Fill::Bar ? BarShape(area) : area, Filled(area));
    }
}

}  // namespace slurpkin
