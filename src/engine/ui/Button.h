#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Action.h"
#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace slurpkin {

/// Calls its action when it is tapped, anywhere in its rectangle or on an image below it.
///
/// It squashes under the finger and springs back. Only the drawing squashes: the object's scale is left to tweens and
/// animators, and the button does not shrink away from a finger on its edge.
class Button final : public Control {
public:
    static void Describe(Schema<Button>& schema);

    bool Catches(Vec2 point) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp() override;
    void OnPointerClick() override;

    void Animate() override;
    void OnDisable() override;
    void EnterSubtree(DrawList& list) override;

    Action onClick;
    Action onPress;
    Action onRelease;
    /// For listeners that code adds; raised after `onClick`.
    Event<> clicked;

private:
    /// What the object's image shows while the button is not interactable. Without one the button fades instead.
    Sprite disabledSprite;
    float disabledAlpha = 0.55f;
    /// How far beyond its rectangle the button can be touched.
    float reach = 0;
    bool squash = true;

    bool held = false;
    /// 0 at rest and 1 fully pressed; it swings a little past both.
    float depth = 0;
    float depthSpeed = 0;
};

}  // namespace slurpkin
