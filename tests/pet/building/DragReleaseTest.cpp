#include <gtest/gtest.h>

#include "engine/scene/Input.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

using DragReleaseTest = EngineTest;

// The physics steps 50 times a second and the game draws 60, so one frame in six has no step. A shower let go in
// any of them must go back to its hook.
TEST_F(DragReleaseTest, AShowerLetGoInAnyFrameGoesBackToItsHook) {
    Build("{name: camera, Camera: {orthographicSize: 5}}");
    const Vec2 middle{540, 960};
    const Vec2 aside{700, 960};
    constexpr int kCycle = 6;
    for (int held = 1; held <= kCycle; ++held) {
        GameObject& shower = Build(
            "{name: shower, Collider: {radius: 1}, Shower: {particle: $water, moveT: $self}, children: [{name: water, "
            "ParticleSystem: {sprites: [ui/icons/coin], loop: true, rate: 30}}]}");
        RunFrames(1);
        Input::PressPointer(middle);
        RunFrames(1);
        Input::MovePointer(aside);
        RunFrames(held);
        ASSERT_GT(shower.Position().x, 0.5f) << "held for " << held << " frames: the shower follows the finger";
        Input::ReleasePointer(aside);
        RunFrames(30);
        EXPECT_NEAR(shower.Position().x, 0, 0.01f) << "let go after " << held << " frames";
        shower.Destroy();
        // Back in step with the physics, so that the next round lets go one frame later in its cycle.
        constexpr int kFramesRound = 1 + 1 + 30 + 1;
        RunFrames(1 + (kCycle - (kFramesRound + held) % kCycle) % kCycle);
    }
}

}  // namespace
}  // namespace slurpkin
