#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace slurpkin {

/// Shows how far a scroll view has been scrolled, and scrolls it when it is dragged or set. It is vertical when it is
/// higher than wide.
class Scrollbar final : public Control {
public:
    static void Describe(Schema<Scrollbar>& schema);

    /// From 0 at the left or the bottom to 1 at the right or the top.
    float Value() const { return value; }
    /// Clamped. The scroll view follows.
    void SetValue(float newValue);
    /// For the scroll view: where it stands, and the share of its content that it shows.
    void Show(float newValue, float newShare);

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void EnterSubtree(DrawList& list) override;

    Event<float> onValueChanged;

private:
    int Axis() const { return Object().Size().y > Object().Size().x ? 1 : 0; }
    /// The pointer's place along the bar, from 0 to 1.
    float PlaceOf(const PointerEvent& event) const;
    void PlaceHandle();

    Ref<GameObject> handle;

    float value = 0;
    float share = 1;
    /// From the start of the handle to where it is held, as a share of the bar.
    float grip = 0;
};

}  // namespace slurpkin
