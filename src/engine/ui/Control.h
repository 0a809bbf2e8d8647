#pragma once

#include "engine/ui/Widget.h"

namespace slurpkin {

/// The pointer as a control is told of it.
struct PointerEvent {
    /// In screen pixels.
    Vec2 position{0};
    /// Pixels moved since the frame before.
    Vec2 delta{0};
    /// The point of the world under the pointer.
    Vec2 world{0};
};

/// A widget that answers the pointer. A press goes to the nearest control. Once the pointer has moved far enough, the
/// nearest control that takes drags takes over, and the press ends without a click.
class Control : public Widget {
public:
    /// Its own flag and those of the canvas groups around it.
    bool IsInteractable() const;
    virtual bool TakesDrags() const { return false; }

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown`, wherever the pointer is by then.
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In every frame of a drag in which the pointer moved.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag() {}
    virtual void OnWheel(Vec2 /*notches*/) {}

    /// When off, the control still blocks the pointer but does not answer it.
    bool interactable = true;
};

}  // namespace slurpkin
