/*
 * Runs a Box2D world alongside the scene. A step pushes the bodies, then the colliders, advances
 * the world once and pulls poses and velocities back. Fixtures are kept with the body, layer and
 * outline they were made from, and are rebuilt only when one of these changes. Contacts are
 * collected while Box2D runs and handed out afterwards. The pose last written to an object is
 * remembered, which is how the next push can tell that the game has moved it.
 */
#include "engine/physics/Simulation.h"

#include <algorithm>
#include <map>

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"

namespace slurpkin {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D cannot make a polygon whose corners all but coincide, as they do while an object shrinks away.
constexpr float kSmallestSolid = 8 * b2_linearSlop;
// Box2D's filter bits are 16 wide, so layers wrap: layer 18 shares a bit with layer 2.
constexpr int kFilterLayers = 16;

b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

struct Pose {
    static Pose Of(const b2Body& body) { return {FromBox2d(body.GetPosition()), Degrees(body.GetAngle())}; }
    static Pose LocalOf(const GameObject& object) { return {object.AnchoredPosition(), object.LocalRotation()}; }
    bool operator==(const Pose&) const = default;

    Vec2 position{0};
    float degrees = 0;
};

// The mask starts with every bit set and loses one for each ignored layer. Box2D needs both sides
// to accept, so it is enough that one collider ignores the other's layer.
b2Filter FilterOf(const Collider& collider) {
    b2Filter filter;
    filter.categoryBits = static_cast<uint16>(1U << collider.Object().layer % kFilterLayers);
    for (const int layer : collider.ignoreLayers)
        filter.maskBits &= static_cast<uint16>(~(1U << layer % kFilterLayers));
    return filter;
}

std::vector<b2Fixture*> CreateFixtures(b2Body& body, Collider& collider, const Outline& outline) {
    b2FixtureDef definition;
    definition.friction = collider.friction;
    definition.restitution = collider.bounce;
    definition.density = collider.density;
    definition.filter = FilterOf(collider);
    // `BeginContact` reads the collider back from this pointer.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    std::vector<b2Fixture*> fixtures;
    const auto add = [&](const b2Shape& shape) {
        definition.shape = &shape;
        fixtures.push_back(body.CreateFixture(&definition));
    };

    std::vector<b2Vec2> points;
    std::ranges::transform(outline.points, std::back_inserter(points), ToBox2d);
    const Vec2 extent = outline.Bounds().Size();
    if (outline.open) {
        // An open line of n points becomes up to n - 1 edges; segments no longer than Box2D's
        // tolerance are left out.
        for (size_t i = 1; i < points.size(); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(points[i - 1], points[i]);
            edge.m_radius += outline.radius;
            if (b2Distance(points[i - 1], points[i]) > b2_linearSlop) add(edge);
        }
    } else if (std::min(extent.x, extent.y) < kSmallestSolid) {
        // The empty list is stored with the outline like any other, so a tiny collider is not
        // tried again until it changes.
        return fixtures;
    } else if (points.size() == 1) {
        b2CircleShape circle;
        circle.m_p = points[0];
        circle.m_radius = outline.radius;
        add(circle);
    } else {
        b2PolygonShape polygon;
        // `Set` builds the convex hull, so a dent in a closed outline is filled.
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        polygon.m_radius += outline.radius;
        add(polygon);
    }
    return fixtures;
}

}  // namespace

// Joins a component to its Box2D body. `previous` is the pose at the start of the last step, and
// `shown` the local pose last written to the object. `shown` is empty at first, which counts as
// moved, so a new body is placed at its object by the first push.
struct Simulation::Body {
    /// Whether the game has placed the object since the physics last did.
    bool WasMoved() const { return !shown || *shown != Pose::LocalOf(component->Object()); }

    void Show(const Pose& pose) {
        component->Object().SetPosition(pose.position);
        component->Object().SetRotation(pose.degrees);
        // Read back from the object rather than copied from `pose`: the later comparison is exact,
        // and rounding in the setters would look like a move.
        shown = Pose::LocalOf(component->Object());
    }

    Rigidbody* component;
    b2Body* body;
    Pose previous;
    std::optional<Pose> shown;
};

/// The fixtures of one collider, and what they were made from.
struct Simulation::Solid {
    void Clear() {
        // The list is emptied first, so clearing twice does nothing, and a new entry with a null
        // `body` can be cleared too.
        for (b2Fixture* fixture : std::exchange(fixtures, {})) body->DestroyFixture(fixture);
    }

    b2Body* body = nullptr;
    Outline outline;
    int layer = 0;
    std::vector<b2Fixture*> fixtures;
};

// Box2D keeps a pointer to this listener, so the world must stay at one address.
struct Simulation::World final : b2ContactListener {
    World() {
        box2d.SetContactListener(this);
        // A default definition makes a static body at the origin, so the ground's coordinates are
        // those of the world.
        const b2BodyDef fixed;
        ground = box2d.CreateBody(&fixed);
    }

    // Called while Box2D is stepping and its world is locked, so contacts are only noted here and
    // reported after the step.
    void BeginContact(b2Contact* contact) override {
        const auto owner = [](b2Fixture* fixture) {
            return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
        };
        begun.emplace_back(owner(contact->GetFixtureA()), owner(contact->GetFixtureB()));
    }

    // The pointer goes into `bodies` and lasts only until a body is added or removed. A null
    // component finds nothing.
    Body* Find(const Rigidbody* component) {
        const auto found = std::ranges::find(bodies, component, &Body::component);
        return found == bodies.end() ? nullptr : &*found;
    }

    b2World box2d{b2Vec2_zero};
    /// Carries every collider that has no body of its own.
    b2Body* ground;
    std::vector<Body> bodies;
    std::map<const Collider*, Solid> solids;
    std::vector<Contact> begun;
};

Simulation::Simulation() : world(std::make_unique<World>()) {}
Simulation::~Simulation() = default;

void Simulation::Add(Rigidbody& body) {
    const b2BodyDef definition;
    // The definition is static for now; `Push` sets the real type before every step.
    world->bodies.push_back({&body, world->box2d.CreateBody(&definition)});
}

void Simulation::Remove(Rigidbody& body) {
    b2Body* gone = world->Find(&body)->body;
    // Destroying the body destroys its fixtures as well, so the entries are dropped without
    // `Clear`. Colliders that are still enabled get new fixtures in the next step that runs.
    std::erase_if(world->solids, [gone](const auto& entry) { return entry.second.body == gone; });
    std::erase_if(world->bodies, [gone](const Body& entry) { return entry.body == gone; });
    world->box2d.DestroyBody(gone);
}

void Simulation::Remove(Collider& collider) {
    // A collider without an entry, such as one that has been a trigger throughout, gives an empty
    // node and nothing happens.
    if (auto solid = world->solids.extract(&collider)) solid.mapped().Clear();
}

bool Simulation::HasBodies() const {
    return !world->bodies.empty();
}

std::vector<Simulation::Contact> Simulation::Step(const std::vector<Collider*>& colliders, Vec2 gravity) {
    if (!HasBodies()) return {};
    if (gravity != FromBox2d(world->box2d.GetGravity())) {
        world->box2d.SetGravity(ToBox2d(gravity));
        // Box2D does not apply gravity to sleeping bodies, so resting ones would ignore the
        // change.
        for (const Body& body : world->bodies) body.body->SetAwake(true);
    }
    for (Body& body : world->bodies) Push(body);
    for (Collider* collider : colliders) Push(*collider);
    world->box2d.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
    for (Body& body : world->bodies) Pull(body);
    return std::exchange(world->begun, {});
}

void Simulation::Push(Body& body) {
    const Rigidbody& component = *body.component;
    b2Body& physical = *body.body;
    physical.SetType(component.isKinematic ? b2_kinematicBody : b2_dynamicBody);
    // A kinematic body goes wherever its parents take it.
    if (body.WasMoved() || component.isKinematic) {
        physical.SetTransform(ToBox2d(component.Object().Position()), Radians(component.Object().Rotation()));
        physical.SetAwake(true);
    }
    // Taken after the placement, so an object that the game has moved does not glide over from its
    // old spot.
    body.previous = Pose::Of(physical);

    const std::optional<Vec2>& destination = component.destination;
    // A destination becomes the velocity that covers the way in one step: 0.5 units in a step of
    // 0.02 s make 25 units a second. Gravity and damping are switched off below so that they do
    // not alter it.
    physical.SetLinearVelocity(
        ToBox2d(destination ? (*destination - body.previous.position) / Time::kFixedStep : component.velocity));
    physical.SetAngularVelocity(Radians(component.angularVelocity));
    physical.SetGravityScale(destination ? 0 : component.gravityScale);
    physical.SetLinearDamping(destination ? 0 : component.drag);
    physical.SetAngularDamping(component.angularDrag);
    // Recomputes the mass when the setting changes, so the test for zero mass has to come after
    // it.
    physical.SetFixedRotation(component.freezeRotation);
    // A body made only of triggers has no mass of its own, and would not fall.
    if (physical.GetMass() == 0) {
        const b2MassData unit{1, b2Vec2_zero, 0};
        physical.SetMassData(&unit);
    }
}

void Simulation::Pull(Body& body) {
    Rigidbody& component = *body.component;
    // Uses up the destination. The travelling speed is not copied back, so the component keeps the
    // velocity it had before.
    if (!std::exchange(component.destination, std::nullopt))
        component.velocity = FromBox2d(body.body->GetLinearVelocity());
    component.angularVelocity = Degrees(body.body->GetAngularVelocity());
    // A kinematic body that did not move in the step is not written back, which leaves its
    // object's exact pose alone.
    if (!component.isKinematic || Pose::Of(*body.body) != body.previous) body.Show(Pose::Of(*body.body));
}

void Simulation::Push(Collider& collider) {
    // Also takes away the fixtures of a collider that was solid until now.
    if (collider.isTrigger) return Remove(collider);
    const Body* owner = world->Find(collider.Body());
    b2Body* body = owner != nullptr ? owner->body : world->ground;
    Affine toBody = collider.Object().WorldTransform();
    if (owner != nullptr) {
        const GameObject& carrier = owner->component->Object();
        // Bodies have no scale, so the carrier's frame is built with scale 1 and all scaling ends
        // up in the outline. With the carrier at x = 10 and a collider at x = 12 scaled by 2, the
        // local point 1 is 14 in the world and 4 on the body.
        toBody = Affine::From(carrier.Position(), carrier.Rotation(), Vec2{1}).Inverse() * toBody;
    }
    Outline outline = collider.LocalOutline().Transformed(toBody);

    Solid& solid = world->solids[&collider];
    // A new entry has a null body and never matches, so it gets built. Small differences are
    // tolerated because new fixtures would begin their contacts again and repeat the enter
    // callbacks.
    if (solid.body == body && solid.layer == collider.Object().layer && solid.outline.IsCloseTo(outline)) return;
    solid.Clear();
    std::vector<b2Fixture*> fixtures = CreateFixtures(*body, collider, outline);
    solid = {body, std::move(outline), collider.Object().layer, std::move(fixtures)};
}

void Simulation::Show(float fraction) {
    for (Body& body : world->bodies) {
        // An object that the game has just placed stays there until the next push takes it over.
        if (body.WasMoved() || body.component->isKinematic) continue;
        const Pose latest = Pose::Of(*body.body);
        // Between x = 2 and x = 4 a fraction of 0.25 gives 2.5. Box2D does not wrap angles, so a
        // turn from 350 to 370 degrees passes through 360.
        body.Show({Lerp(body.previous.position, latest.position, fraction),
                   Lerp(body.previous.degrees, latest.degrees, fraction)});
    }
}

}  // namespace slurpkin
