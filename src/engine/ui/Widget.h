#pragma once

#include "engine/render/Drawable.h"

namespace slurpkin {

/// A piece of the interface that the pointer can land on. It hides what lies behind it from the pointer, which then
/// goes to the nearest `Control` on its object or above.
class Widget : public Drawable {
public:
    /// Whether a point in the object's own coordinates is on the widget.
    virtual bool Catches(Vec2 point) const { return Object().LocalRect().Contains(point); }
};

}  // namespace slurpkin
