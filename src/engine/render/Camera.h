#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// Shows an upright rectangle of the world, centred on its object, on the whole screen. Viewport points are fractions
/// of the screen and screen points are pixels, both from the bottom left.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The scene's camera. A scene that has none is given one, at the origin.
    static Camera& Main();

    /// Width over height.
    float Aspect() const;
    /// The part of the world that is on the screen.
    Rect View() const;

    Vec2 ViewportToWorldPoint(Vec2 point) const { return View().At(point); }
    Vec2 WorldToViewportPoint(Vec2 point) const;
    Vec2 ScreenToWorldPoint(Vec2 point) const;
    Vec2 WorldToScreenPoint(Vec2 point) const;

    void Awake() override;

    /// Half the height of the view, in world units.
    float orthographicSize = kCanvasHeight / kPixelsPerUnit / 2;
    /// Shows wherever nothing is drawn.
    Color backgroundColor = Color::FromBytes(0x3B, 0x23, 0x47);
};

}  // namespace slurpkin
