#pragma once

#include <vector>

#include "engine/physics/Outline.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Rigidbody;

/// A shape that bodies bump into, or, as a trigger, only report meeting. Either kind takes the pointer. It belongs to
/// the nearest `Rigidbody` on or above its object and stands still in the physics without one.
///
/// The shape is a box (`size`), a `polygon` (convex and of eight corners at most, unless it is a trigger), an open
/// `chain` of walls that is `radius` thick, or else a circle (`radius`).
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// In the object's own units.
    Outline LocalOutline() const;
    Outline WorldOutline() const { return LocalOutline().Transformed(Object().WorldTransform()); }
    Rect Bounds() const { return WorldOutline().Bounds(); }
    Rigidbody* Body() const;

    void Check() const override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 size{0};
    float radius = 0;
    std::vector<Vec2> polygon;
    std::vector<Vec2> chain;
    Vec2 offset{0};
    /// The measures above are in canvas units, as the pictures are drawn, rather than in world units.
    bool pixels = false;

    bool isTrigger = false;
    /// Where colliders overlap, the pointer goes to the highest; among equals, to the one enabled last.
    int priority = 0;
    float friction = 0.4f;
    float bounce = 0;
    float density = 1;
    /// Objects on these layers (0 to 15) pass through it.
    std::vector<int> ignoreLayers;
};

}  // namespace slurpkin
