/*
 * Turns pointer calls into the button's actions and into a damped spring that shows the press.
 * `held` sets where the spring wants to be, `Animate` moves `depth` towards it, and `EnterSubtree`
 * turns `depth` into a distortion of the drawing.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace slurpkin {
namespace {

/// The share of its width and height that a pressed button loses.
constexpr Vec2 kSquash{0.05f, 0.12f};
// With this stiffness, damping of 60 would stop any swing; 24 leaves a visible bounce.
constexpr float kStiffness = 900;
constexpr float kDamping = 24;
/// The spring is stable only in short steps.
constexpr float kLongestStep = 1.0f / 40;
/// A press starts this deep, so that even the quickest tap shows.
constexpr float kFirstDepth = 0.6f;
constexpr float kRestingDepth = 0.002f;

}  // namespace

SLURPKIN_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Optional("onClick", &Button::onClick);
    schema.Optional("onPress", &Button::onPress);
    schema.Optional("onRelease", &Button::onRelease);
    schema.Field("interactable", &Button::interactable);
    schema.Optional("disabledSprite", &Button::disabledSprite);
    schema.Field("disabledAlpha", &Button::disabledAlpha);
    schema.Field("reach", &Button::reach);
    schema.Field("squash", &Button::squash);
}

bool Button::Catches(Vec2 point) const {
    const Rect rect = Object().LocalRect();
    return Rect{rect.min - reach, rect.max + reach}.Contains(point);
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    held = true;
    depth = kFirstDepth;
    onPress();
}

void Button::OnPointerUp() {
    held = false;
    onRelease();
}

void Button::OnPointerClick() {
    onClick();
    clicked();
}

void Button::Animate() {
    // Both must be small: a swinging spring also passes through depth 0, but at speed.
    if (!held && std::abs(depth) < kRestingDepth && std::abs(depthSpeed) < kRestingDepth * kDamping) {
        depth = depthSpeed = 0;
        return;
    }
    // Unscaled time keeps buttons moving while the game is paused. A longer frame slows the spring
    // down instead of upsetting it.
    const float step = std::min(Time::UnscaledDeltaTime(), kLongestStep);
    // The speed changes first and the depth then uses the new speed. From depth 0.6 at rest, a
    // held step of 1/60 second gives speed 6 and depth 0.7.
    depthSpeed += (((held ? 1.0f : 0.0f) - depth) * kStiffness - depthSpeed * kDamping) * step;
    depth += depthSpeed * step;
}

void Button::OnDisable() {
    held = false;
    depth = depthSpeed = 0;
}

void Button::EnterSubtree(DrawList& list) {
    Image* face = disabledSprite ? Object().Get<Image>() : nullptr;
    if (face != nullptr) {
        // Written on each pass, so the empty sprite clears the override once the button is
        // interactable again.
        face->disabledSprite = interactable ? Sprite{} : disabledSprite;
    } else if (!interactable) {
        list.MultiplyAlpha(disabledAlpha);
    }

    if (!squash || depth == 0) return;
    const Vec2 scale = Vec2{1} - kSquash * depth;
    const Vec2 center = Object().WorldRect().Center();
    // The offset keeps the centre in place: with centre 100 and scale 0.95 it is 5, and 95 + 5 is
    // 100 again.
    list.Distort(Affine::From(center - center * scale, 0, scale));
}

}  // namespace slurpkin
