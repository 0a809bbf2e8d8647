/*
 * Runs a three-state animator against a small hinged scene and checks poses, events and state
 * changes at chosen times. The fixture's template drives the child's scale and position and a
 * field of Door, while Door counts or acts on the calls that the clips send back. Open leads to
 * Idle by itself, and Close is entered by a trigger and switches the whole object off at its end.
 */
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

class Door final : public Component {
public:
    static void Describe(Schema<Door>& schema) {
        schema.Field("glow", &Door::glow);
        schema.Action("Creak", &Door::Creak);
        schema.Action("Shut", &Door::Shut);
    }
    void Creak() { ++creaks; }
    void Shut() { Object().SetActive(false); }

    float glow = 0;
    int creaks = 0;
};
SLURPKIN_COMPONENT(Door);

class AnimatorTest : public EngineTest {
protected:
    GameObject& door = Build(R"(
        Door: {}
        children: [{name: leaf, at: [100, 0], scale: 2}]
        Animator:
          start: Open
          states:
            Open: {ease: linear, tracks: {leaf.scale: [[0, 0], [1, 1]], self.Door.glow: [[0, 0], [1, 8]]}, next: Idle}
            Idle: {loop: true, ease: linear, tracks: {leaf.x: [[0, 0], [1, 10]]}, events: [[0, Door.Creak]]}
            Close: {ease: linear, tracks: {leaf.scale: [[1, 0]]}, onEnd: Door.Shut}
    )");
    // Depends on door being declared above it, since members are initialised in declaration order.
    GameObject& leaf = door.Child(0);
    Animator& animator = door.Require<Animator>();
};

TEST_F(AnimatorTest, AnimatesOnTopOfWhatTheCodeSets) {
    EXPECT_EQ(leaf.LocalScale(), Vec2(0)) << "the first pose shows before any frame";
    RunFor(0.5f);
    EXPECT_NEAR(leaf.LocalScale().x, 1, 0.01);
    EXPECT_NEAR(door.Require<Door>().glow, 4, 0.01);

    // Now at 1.5 s: Open ended at 1 s and Idle is half through its loop, so x is 100 + 5. Moving
    // the leaf to 200 shifts the base and the same phase 2 s later gives 205. Creak fires at 1, 2
    // and 3 s.
    RunFor(1);
    EXPECT_EQ(leaf.LocalScale(), Vec2(2));
    EXPECT_NEAR(leaf.LocalPosition().x, 105, 0.2);
    leaf.SetLocalPosition({200, 0});
    RunFor(2);
    EXPECT_NEAR(leaf.LocalPosition().x, 205, 0.2);
    EXPECT_EQ(door.Require<Door>().creaks, 3);
}

TEST_F(AnimatorTest, ATriggerTakesOverSmoothlyAndEndsInItsAction) {
    RunFor(0.5f);
    animator.SetTrigger("Close");
    // Close has one key, at 1 s, so it starts from the current pose: the track stands at 0.5,
    // halves to 0.25, and the leaf's own scale of 2 makes that 0.5.
    RunFor(0.5f);
    EXPECT_NEAR(leaf.LocalScale().x, 0.5, 0.01);
    animator.SetTrigger("Close");
    // That is 1.05 s after the first trigger, just past the clip's end; a restart would have put
    // the end at 1.5 s.
    RunFor(0.55f);
    EXPECT_FALSE(door.ActiveSelf()) << "the second trigger must not restart the clip";

    animator.SetTrigger("Close");
    door.SetActive(true);
    RunFor(1.5f);
    EXPECT_EQ(animator.StateName(), "Idle") << "a trigger is not kept while the object is off";
    EXPECT_EQ(leaf.LocalScale(), Vec2(2));
}

TEST_F(AnimatorTest, ABoolPlaysItsStateWhileItIsRaised) {
    GameObject& sign = Build(R"(
        children: [{name: lamp}]
        Animator:
          start: Off
          states:
            Off: {tracks: {lamp.alpha: [[0, 0]]}}
            Blink: {loop: true, tracks: {lamp.alpha: [[0, 1], [1, 0]]}}
            Warn: {loop: true, tracks: {lamp.alpha: [[0, 0.5], [1, 1]]}}
    )");
    Animator& lights = sign.Require<Animator>();
    lights.SetBool("Blink", true);
    lights.SetBool("Warn", true);
    RunFrames(2);
    EXPECT_EQ(lights.StateName(), "Warn");
    lights.SetBool("Warn", false);
    RunFrames(2);
    EXPECT_EQ(lights.StateName(), "Blink") << "a bool that is still raised takes over again";
    EXPECT_TRUE(lights.GetBool("Blink"));
    lights.SetBool("Blink", false);
    RunFrames(2);
    EXPECT_EQ(lights.StateName(), "Off");
}

}  // namespace
}  // namespace slurpkin
