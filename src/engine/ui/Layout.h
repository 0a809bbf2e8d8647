#pragma once

#include "engine/render/Drawable.h"

namespace slurpkin {

/// A component that places or sizes objects. It arranges them when it is enabled, before a frame's first callback and
/// after its last, so nobody has to say that something changed.
class Layout : public Drawable {
public:
    /// Arranges every running layout, in the order they were first enabled: from the outside in.
    static void ArrangeAll();

    virtual void Arrange() = 0;

    void Awake() final;
    void OnEnable() final { Arrange(); }
};

/// Space kept free inside a rectangle. Written `[left, top, right, bottom]`, or as one number for all.
struct Padding {
    Rect Inset(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
    Vec2 Size() const { return {left + right, top + bottom}; }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A place in a rectangle, as fractions from the bottom left. Written `center`, `left`, `top-right` and so on.
struct Alignment {
    /// Where something of that size stands in `area`.
    Rect Place(Vec2 size, const Rect& area) const {
        const Vec2 corner = area.min + (area.Size() - size) * fraction;
        return {corner, corner + size};
    }

    Vec2 fraction{0.5f};
};

struct DecodeContext;
void Decode(const DataNode& node, Padding& padding, const DecodeContext& context);
void Decode(const DataNode& node, Alignment& alignment, const DecodeContext& context);

}  // namespace slurpkin
