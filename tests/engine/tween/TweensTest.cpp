/*
 * Runs tweens on bare objects frame by frame and checks where they stand midway and at the end.
 * Most runs go a little past the end, so that completion, final values and released handles can be
 * seen.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

using TweensTest = EngineTest;

TEST_F(TweensTest, ADelayedTweenStartsFromWhereTheObjectIsByThen) {
    GameObject& object = GameObject::Create("box");
    int completions = 0;
    const Ref tween = &Tweens::MoveLocal(object, {10, 0}, 1).SetDelay(1).OnComplete([&] { ++completions; });
    RunFor(0.5f);
    // The move happens during the delay of 1 s. At 1.5 s the tween is half done and measures from
    // here: 4 + (10 - 4) / 2 = 7.
    object.SetLocalPosition({4, 0});
    RunFor(1);
    EXPECT_NEAR(object.LocalPosition().x, 7, 0.01);
    RunFor(1);
    EXPECT_EQ(object.LocalPosition(), Vec2(10, 0));
    EXPECT_EQ(completions, 1);
    // A finished tween is gone, and the Ref shows it.
    EXPECT_FALSE(tween);
}

TEST_F(TweensTest, ATweenThatIsCancelledOrLosesItsObjectNeverCompletes) {
    GameObject& cancelled = GameObject::Create("cancelled");
    GameObject& destroyed = GameObject::Create("destroyed");
    int completions = 0;
    for (GameObject* object : {&cancelled, &destroyed}) Tweens::Scale(*object, 2, 1).OnComplete([&] { ++completions; });
    RunFor(0.5f);
    Tweens::Cancel(cancelled);
    destroyed.Destroy();
    RunFor(1);
    // The scale stays where the cancel caught it, halfway from 1 to 2.
    EXPECT_NEAR(cancelled.LocalScale().x, 1.5, 0.01);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, ASplinePassesThroughItsPoints) {
    GameObject& object = GameObject::Create("bee");
    Tweens::MoveSpline(object, {{0, 0}, {1, 3}, {2, 0}}, 1);
    RunFor(0.5f);
    // Half the time brings the object to the middle one of three points.
    EXPECT_NEAR(Distance(object.Position(), {1, 3}), 0, 0.01);
    RunFor(0.6f);
    EXPECT_NEAR(Distance(object.Position(), {2, 0}), 0, 1e-5);
}

TEST_F(TweensTest, RotationAlphaAndValuesFollowTheirEase) {
    GameObject& object = GameObject::Create("dial");
    float value = 0;
    int updates = 0;
    Tweens::Rotate(object, 90, 1).SetEase(Ease::OutQuad);
    Tweens::Alpha(object, 0, 1).SetEase(Ease::Linear);
    Tweens::Value(object, 10, 20, 1, [&](float v) { value = v; }).SetEase(Ease::InQuad).OnUpdate([&] { ++updates; });
    RunFor(0.5f);
    // Halfway, OutQuad has covered 0.75 of the turn, 67.5 of 90 degrees, and InQuad 0.25 of the
    // way from 10 to 20.
    EXPECT_NEAR(object.LocalRotation(), 67.5f, 0.5f);
    EXPECT_NEAR(object.alpha, 0.5f, 0.01f);
    EXPECT_NEAR(value, 12.5f, 0.1f);
    RunFor(0.6f);
    EXPECT_EQ(object.LocalRotation(), 90);
    EXPECT_EQ(object.alpha, 0);
    EXPECT_EQ(value, 20) << "a value ends exactly where it was sent";
    // The run lasts 1.1 s, but updates stop when the tween ends at 1 s, after about 60 frames.
    EXPECT_NEAR(updates, 60, 1) << "once a frame";
}

TEST(Ease, NoCurveJumpsAtItsEnds) {
    // The loop walks the numeric order of the enum, so it covers just the eases declared from
    // InQuad to InExpo.
    for (int i = static_cast<int>(Ease::InQuad); i <= static_cast<int>(Ease::InExpo); ++i) {
        // Values just inside the ends are used because a curve may treat 0 and 1 themselves apart
        // and still jump beside them.
        EXPECT_NEAR(Eased(static_cast<Ease>(i), 1e-4f), 0, 0.01) << i;
        EXPECT_NEAR(Eased(static_cast<Ease>(i), 1 - 1e-4f), 1, 0.01) << i;
    }
}

}  // namespace
}  // namespace slurpkin
