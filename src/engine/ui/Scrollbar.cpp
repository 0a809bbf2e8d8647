/*
 * Keeps a value and a share, and shows both through the handle's anchors. Pointer input goes
 * through SetValue, which notifies listeners; Show places the handle silently.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

// Keeps the handle large enough to grab when the content is very long.
constexpr float kLeastShare = 0.15f;

}  // namespace

SLURPKIN_COMPONENT(Scrollbar);

void Scrollbar::Describe(Schema<Scrollbar>& schema) {
    schema.Optional("handle", &Scrollbar::handle);
    schema.Field("interactable", &Scrollbar::interactable);
}

void Scrollbar::SetValue(float newValue) {
    value = Clamp01(newValue);
    PlaceHandle();
    onValueChanged(value);
}

void Scrollbar::Show(float newValue, float newShare) {
    value = Clamp01(newValue);
    share = std::clamp(newShare, kLeastShare, 1.0f);
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    if (!handle) return;
    Rect anchors{Vec2{0}, Vec2{1}};
    // The handle travels only over what it leaves free: value 0.5 with share 0.2 spans 0.4 to 0.6.
    anchors.min[Axis()] = value * (1 - share);
    anchors.max[Axis()] = anchors.min[Axis()] + share;
    handle->SetAnchors(anchors);
}

float Scrollbar::PlaceOf(const PointerEvent& event) const {
    const Rect rect = Object().LocalRect();
    return ((Object().WorldTransform().Inverse().Apply(event.world) - rect.min) / rect.Size())[Axis()];
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    grip = PlaceOf(event) - value * (1 - share);
    // A press beside the handle centres it under the pointer.
    if (grip < 0 || grip > share) grip = share / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A full handle has no travel to divide by.
    if (share < 1) SetValue((PlaceOf(event) - grip) / (1 - share));
}

void Scrollbar::EnterSubtree(DrawList& list) {
    if (share >= 1) list.MultiplyAlpha(0);
}

}  // namespace slurpkin
