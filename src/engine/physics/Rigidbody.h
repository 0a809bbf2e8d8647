#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace slurpkin {

/// Puts its object, with the colliders on and below it, under the physics. Setting the object's position or rotation
/// moves the body there. The fields may be changed at any time.
class Rigidbody final : public Component {
public:
    static void Describe(Schema<Rigidbody>& schema);

    /// Travels there in the next physics step, pushing and being stopped on the way, without gaining speed.
    void MovePosition(Vec2 position) { destination = position; }

    void OnEnable() override;
    void OnDisable() override;

    /// Neither gravity nor other bodies move it.
    bool isKinematic = false;
    Vec2 velocity{0};
    /// Degrees a second.
    float angularVelocity = 0;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;

private:
    friend class Simulation;

    std::optional<Vec2> destination;
};

}  // namespace slurpkin
