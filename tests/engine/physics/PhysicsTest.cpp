/*
 * Drops, drags and shrinks bodies, and queries colliders, in small scenes built from templates.
 * Feeler turns its trigger and collision callbacks into one ordered list of words, so a test can
 * compare the whole course of contacts at once. Bodies move only while frames run, which makes
 * each RunFor long enough for the fall or contact it waits for.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

class Feeler final : public Component {
public:
    void OnTriggerEnter(Collider& other) override { felt.push_back("enter " + other.Object().name); }
    void OnTriggerExit(Collider& other) override { felt.push_back("exit " + other.Object().name); }
    void OnCollisionEnter(Collider& other) override { felt.push_back("hit " + other.Object().name); }

    std::vector<std::string> felt;
};

using PhysicsTest = EngineTest;
using Feelings = std::vector<std::string>;

TEST_F(PhysicsTest, ABallFallsThroughATriggerAndRestsInACup) {
    Build("{name: rim, at: [0, 2], Collider: {size: [2, 0.1], isTrigger: true}}");
    GameObject& cup =
        Build("{name: cup, Collider: {pixels: true, chain: [[-192, 300], [-192, 0], [192, 0], [192, 300]]}}");
    GameObject& ball = Build("{at: [0, 4], Rigidbody: {}, Collider: {radius: 0.25}}");
    const Feeler& feeler = ball.Add<Feeler>();
    RunFor(3);
    // The cup's floor is at y = 0, so a resting ball has its centre one radius above it. The
    // single "hit cup" shows that lying there does not report the contact again.
    EXPECT_NEAR(ball.Position().y, 0.25, 0.02);
    EXPECT_EQ(feeler.felt, (Feelings{"enter rim", "exit rim", "hit cup"}));

    cup.Destroy();
    RunFor(1);
    EXPECT_LT(ball.Position().y, -1) << "a sleeping body wakes when its floor goes";
}

TEST_F(PhysicsTest, ADraggedKinematicBodyMeetsTriggersAndFallsOnceLetGo) {
    Build("{name: head, at: [3, 0], Collider: {radius: 1, isTrigger: true}}");
    GameObject& plate = Build("{Rigidbody: {isKinematic: true}, Collider: {size: 0.5, isTrigger: true}}");
    const Feeler& feeler = plate.Add<Feeler>();
    RunFor(0.5f);
    plate.SetPosition({3, 0});
    RunFor(0.5f);
    // The comparison is exact because gravity must not move a kinematic body.
    EXPECT_EQ(plate.Position(), Vec2(3, 0));
    // Both colliders are triggers, so the plate falls straight through. It leaves the head after 1
    // + 0.25 = 1.25 units.
    plate.Require<Rigidbody>().isKinematic = false;
    RunFor(1);
    EXPECT_EQ(feeler.felt, (Feelings{"enter head", "exit head"}));
}

TEST_F(PhysicsTest, ABodyMayShrinkToNothing) {
    GameObject& cube = Build("{Rigidbody: {gravityScale: 0}, Collider: {size: 0.3}}");
    // The limit is half a step below zero, so rounding in the repeated subtraction cannot lose the
    // last step near 0; max turns a slightly negative result into 0.
    for (float scale = 1; scale > -0.01f; scale -= 0.02f) {
        cube.SetLocalScale(std::max(scale, 0.0f));
        RunFrames(2);
    }
    EXPECT_EQ(cube.Position(), Vec2(0));
}

TEST_F(PhysicsTest, QueriesGoByPriorityShapeAndLayer) {
    GameObject& knob = Build("{layer: 3, scale: 2, Collider: {radius: 0.5, priority: 1}}");
    GameObject& area = Build("{Collider: {size: [4, 4]}}");
    // The knob's radius is 0.5 * 2 = 1, so this point lies in both shapes and the higher priority
    // decides. At (0.9, 0.9) the distance is about 1.27, inside the circle's bounding box but
    // outside the circle.
    EXPECT_EQ(Physics::OverlapPoint({0.9f, 0}), knob.Get<Collider>());
    EXPECT_EQ(Physics::OverlapPoint({0.9f, 0.9f}), area.Get<Collider>());
    EXPECT_EQ(Physics::OverlapPoint({2.1f, 0}), nullptr);
    // The circle reaches in to x = 0.9 and touches both colliders, but the mask admits only layer
    // 3.
    EXPECT_EQ(Physics::OverlapCircle({1.1f, 0}, 0.2f, 1U << 3), std::vector{knob.Get<Collider>()});
}

}  // namespace
}  // namespace slurpkin
