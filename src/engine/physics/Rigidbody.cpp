/*
 * Gives the body's settings to the schema by name, and is known to the physics only while enabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Use.h"

namespace slurpkin {

SLURPKIN_COMPONENT(Rigidbody);

// `destination` is not described: it is a request that the next step uses up.
void Rigidbody::Describe(Schema<Rigidbody>& schema) {
    schema.Field("isKinematic", &Rigidbody::isKinematic);
    schema.Field("velocity", &Rigidbody::velocity);
    schema.Field("angularVelocity", &Rigidbody::angularVelocity);
    schema.Field("gravityScale", &Rigidbody::gravityScale);
    schema.Field("drag", &Rigidbody::drag);
    schema.Field("angularDrag", &Rigidbody::angularDrag);
    schema.Field("freezeRotation", &Rigidbody::freezeRotation);
}

// This makes a new Box2D body, which the next step places at the object.
void Rigidbody::OnEnable() {
    Use<Physics>().Add(*this);
}

void Rigidbody::OnDisable() {
    Use<Physics>().Remove(*this);
}

}  // namespace slurpkin
