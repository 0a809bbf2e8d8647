#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace slurpkin {

/// How `fillAmount` shows. `Bar` shortens the picture and keeps its ends; the others cut it off.
enum class Fill { None, Bar, Horizontal, Vertical, Radial };

constexpr auto EnumNames(Fill /*fill*/) {
    return std::to_array<std::string_view>({"none", "bar", "horizontal", "vertical", "radial"});
}

/// A sprite stretched over its object's rectangle, keeping the edges of a nine-slice frame. On an object without a
/// size it shows at its native size around its own pivot. Without a sprite it is a plain colour, once one is set.
class Image final : public Widget {
public:
    static void Describe(Schema<Image>& schema);

    /// The override sprite, or else the sprite.
    const Sprite& Shown() const { return overrideSprite ? overrideSprite : sprite; }
    /// Sizes the object to the sprite shown.
    void SetNativeSize();

    bool Catches(Vec2 point) const override { return raycastTarget && Area().Contains(point); }
    void Draw(DrawList& list) override;

    Sprite sprite;
    Sprite overrideSprite;
    /// Drawn in place of both while the object's button is disabled; the button sets it.
    Sprite disabledSprite;
    /// Mixed into the picture by `blend`, from 0 to 1.
    Sprite blendSprite;
    float blend = 0;
    Color color;
    bool preserveAspect = false;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// Fills from the right, from the top, or counter-clockwise.
    bool fillReversed = false;
    /// When off, the pointer passes through.
    bool raycastTarget = true;

private:
    Rect Area() const;
    /// The part of `area` that a straight fill covers.
    Rect Filled(Rect area) const;
    Rect BarShape(const Rect& area) const;
};

}  // namespace slurpkin
