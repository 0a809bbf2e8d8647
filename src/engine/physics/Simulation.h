#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace slurpkin {

class Collider;
class Rigidbody;

/// Mirrors the bodies and the solid colliders into Box2D before each step, and the results back after it. The scene
/// stays the one truth: whatever the game has moved, scaled or switched is noticed by comparing.
class Simulation {
public:
    using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

    Simulation();
    ~Simulation();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Remove(Collider& collider);
    bool HasBodies() const;

    /// Returns the contacts that began.
    std::vector<Contact> Step(const std::vector<Collider*>& colliders, Vec2 gravity);
    /// Places the bodies' objects between the last step (1) and the one before (0).
    void Show(float fraction);

private:
    struct Body;
    struct Solid;
    struct World;

    void Push(Body& body);
    void Pull(Body& body);
    void Push(Collider& collider);

    std::unique_ptr<World> world;
};

}  // namespace slurpkin
