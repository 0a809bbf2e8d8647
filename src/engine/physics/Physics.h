#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace slurpkin {

class Collider;
class Rigidbody;
class Simulation;

/// Gravity, queries and the physics step. Queries see the colliders where their objects are now, stepped or not.
/// A trigger reports an overlap when either side has a `Rigidbody`.
class Physics {
public:
    static constexpr unsigned kAllLayers = ~0U;

    Physics();
    ~Physics();

    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    /// The collider that takes the pointer at a point of the world, or null.
    static Collider* OverlapPoint(Vec2 point);
    /// `layers` has a bit for each layer of objects to look at.
    static std::vector<Collider*> OverlapCircle(Vec2 center, float radius, unsigned layers = kAllLayers);
    /// All that are enabled, in the order in which they were.
    static const std::vector<Collider*>& Colliders();

    void Step();
    /// Places the moving bodies between their last two steps, so that they glide at any frame rate.
    void Interpolate();

private:
    friend class Collider;
    friend class Rigidbody;

    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    std::vector<Pair> FindOverlaps() const;
    void ReportOverlaps();

    Vec2 gravity{0, -9.81f};
    std::vector<Collider*> colliders;
    std::vector<Pair> overlaps;
    std::unique_ptr<Simulation> simulation;
};

}  // namespace slurpkin
