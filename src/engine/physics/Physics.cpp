/*
 * Keeps the list of registered colliders, answers point and circle queries by scanning their
 * current world outlines, and turns each step into callbacks. A step first runs the simulation and
 * tells both sides of each contact that began. It then compares the trigger overlaps found now
 * with those of the step before, to send exit, enter or stay. Pairs are held as `Ref`, so one with
 * an empty side is skipped.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Use.h"

namespace slurpkin {
namespace {

using Callback = void (Component::*)(Collider&);

// A body on a parent object hears of it too. Comparing the objects keeps a component from being
// called twice when collider and body share one.
void Tell(const Collider& collider, Callback callback, Collider& other) {
    const auto call = [&](Component& component) { (component.*callback)(other); };
    Notify(collider.Object(), call);
    const Rigidbody* body = collider.Body();
    if (body != nullptr && &body->Object() != &collider.Object()) Notify(body->Object(), call);
}

void TellBoth(const std::pair<Ref<Collider>, Ref<Collider>>& pair, Callback callback) {
    if (!pair.first || !pair.second) return;
    Tell(*pair.first, callback, *pair.second);
    Tell(*pair.second, callback, *pair.first);
}

}  // namespace

Physics::Physics() : simulation(std::make_unique<Simulation>()) {}
Physics::~Physics() = default;

Vec2 Physics::Gravity() {
    return Use<Physics>().gravity;
}

void Physics::SetGravity(Vec2 gravity) {
    Use<Physics>().gravity = gravity;
}

const std::vector<Collider*>& Physics::Colliders() {
    return Use<Physics>().colliders;
}

Collider* Physics::OverlapPoint(Vec2 point) {
    Collider* top = nullptr;
    for (Collider* collider : Colliders()) {
        // On equal priority the later collider wins: of priorities 1, 3 and 3 under the point, the
        // last is returned.
        const bool outranks = top == nullptr || collider->priority >= top->priority;
        if (outranks && collider->WorldOutline().Contains(point)) top = collider;
    }
    return top;
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, unsigned layers) {
    const Outline circle{{center}, radius};
    std::vector<Collider*> found;
    for (Collider* collider : Colliders()) {
        const bool onLayer = (layers >> collider->Object().layer & 1) != 0;
        if (onLayer && collider->WorldOutline().Overlaps(circle)) found.push_back(collider);
    }
    return found;
}

void Physics::Add(Collider& collider) {
    colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    // `overlaps` is left alone. The next report no longer finds the pair and sends the exit, if
    // both refs still hold.
    std::erase(colliders, &collider);
    simulation->Remove(collider);
}

void Physics::Add(Rigidbody& body) {
    simulation->Add(body);
}

void Physics::Remove(Rigidbody& body) {
    simulation->Remove(body);
}

void Physics::Step() {
    for (const Pair& contact : simulation->Step(colliders, gravity)) TellBoth(contact, &Component::OnCollisionEnter);
    ReportOverlaps();
}

void Physics::Interpolate() {
    // Subtracted as doubles, since a float would lose the small remainder as the clock grows. With
    // steps of 0.02 s, ten of them done and the time at 0.205, the fraction is 0.25.
    const double sinceStep = Time::Now() - static_cast<double>(Time::FixedStepCount()) * Time::kFixedStep;
    simulation->Show(Clamp01(static_cast<float>(sinceStep) / Time::kFixedStep));
}

// Triggers are tested here rather than by Box2D, whose sensors see nothing unless one side is a dynamic body; a
// dragged, kinematic plate must still meet the pet's head.
std::vector<Physics::Pair> Physics::FindOverlaps() const {
    struct Placed {
        Collider* collider;
        const Rigidbody* body;
        Outline outline;
    };
    std::vector<Placed> placed;
    std::vector<Pair> found;
    // Without bodies the result is empty, so overlaps from the step before end with an exit.
    if (!simulation->HasBodies()) return found;
    for (Collider* collider : colliders) {
        Placed next{collider, collider->Body(), collider->WorldOutline()};
        for (const Placed& earlier : placed) {
            // Two colliders without a body both have null here, so they never meet, nor do two on
            // the same body.
            const bool canMeet = (collider->isTrigger || earlier.collider->isTrigger) && next.body != earlier.body;
            if (canMeet && earlier.outline.Overlaps(next.outline)) found.emplace_back(earlier.collider, collider);
        }
        placed.push_back(std::move(next));
    }
    return found;
}

void Physics::ReportOverlaps() {
    // The new list is stored before any callback runs, and exits go out before enters.
    const std::vector<Pair> before = std::exchange(overlaps, FindOverlaps());
    const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::find(pairs, pair) != pairs.end();
    };
    for (const Pair& pair : before) {
        if (!holds(overlaps, pair)) TellBoth(pair, &Component::OnTriggerExit);
    }
    for (const Pair& pair : overlaps) {
        TellBoth(pair, holds(before, pair) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

}  // namespace slurpkin
