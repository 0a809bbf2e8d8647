/*
 * Reduces the shape fields to one outline in world units of the object's own space, and keeps the
 * collider registered with `Physics` while it is enabled. The outline is computed from the fields
 * at each call, so it follows their changes.
 */
#include "engine/physics/Collider.h"

#include <stdexcept>

#include <box2d/b2_settings.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Use.h"

namespace slurpkin {

SLURPKIN_COMPONENT(Collider);

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("size", &Collider::size);
    schema.Field("radius", &Collider::radius);
    schema.Field("polygon", &Collider::polygon);
    schema.Field("chain", &Collider::chain);
    schema.Field("offset", &Collider::offset);
    schema.Field("pixels", &Collider::pixels);
    schema.Field("isTrigger", &Collider::isTrigger);
    schema.Field("priority", &Collider::priority);
    schema.Field("friction", &Collider::friction);
    schema.Field("bounce", &Collider::bounce);
    schema.Field("density", &Collider::density);
    schema.Field("ignoreLayers", &Collider::ignoreLayers);
}

Outline Collider::LocalOutline() const {
    // A chain takes precedence over a polygon, and a size other than zero replaces the points of
    // either.
    Outline outline{!chain.empty() ? chain : polygon, radius, !chain.empty()};
    if (size != Vec2{0}) {
        const Vec2 half = size * 0.5f;
        outline.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    }
    // A single point with a radius is how an `Outline` describes a circle.
    if (outline.points.empty()) outline.points = {Vec2{0}};

    const float unit = pixels ? 1 / kPixelsPerUnit : 1;
    // The offset is in the same units as the points, so it is added before scaling: in pixels, (96
    // + 192) / 192 = 1.5.
    for (Vec2& point : outline.points) point = (point + offset) * unit;
    outline.radius *= unit;
    return outline;
}

Rigidbody* Collider::Body() const {
    return Object().GetInParent<Rigidbody>();
}

void Collider::Check() const {
    // Box2D's limit for one polygon; triggers are exempt from it.
    if (!isTrigger && polygon.size() > b2_maxPolygonVertices)
        throw std::length_error("a solid polygon has too many corners");
}

void Collider::OnEnable() {
    Use<Physics>().Add(*this);
}

void Collider::OnDisable() {
    Use<Physics>().Remove(*this);
}

}  // namespace slurpkin
