/*
 * Plays the creature rig through the Skeleton component inside a running scene. It checks that a
 * listener may switch tracks during its own event, that a bone follows a scene object while that
 * is active, and that unknown names throw.
 */
#include "engine/assets/DataNode.h"
#include "engine/skeleton/Skeleton.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

class SkeletonTest : public EngineTest {
protected:
    GameObject& creature = Build(R"(
at: [1, 2]
scale: 0.5
Skeleton: {rig: play/drink/creature, skin: minty, animation: idle, follow: {straw: $straw}}
children:
  - {name: straw, at: [2, 0]}
)");
    Skeleton& skeleton = creature.Require<Skeleton>();
};

TEST_F(SkeletonTest, AListenerMayChangeTheAnimationThatCallsIt) {
    std::vector<std::string> heard;
    skeleton.onEvent.Add([&](const std::string& name) {
        heard.push_back(name);
        // This replaces the looping animation on the very track that is raising the event. So the
        // knock is heard once in two seconds and the track is free after the mix of 0.2 s.
        skeleton.SetEmptyAnimation(1, 0.2f);
    });
    skeleton.SetAnimation(1, "emo/envious", true);
    skeleton.timeScale = 0;
    RunFor(2);
    EXPECT_TRUE(heard.empty());

    skeleton.timeScale = 1;
    RunFor(2);
    EXPECT_EQ(heard, std::vector<std::string>{"knock"});
    EXPECT_TRUE(skeleton.IsTrackFree(1));
    EXPECT_EQ(skeleton.CurrentAnimation(0), "idle");
}

TEST_F(SkeletonTest, ABoneFollowsItsObjectOnlyWhileThatIsActive) {
    GameObject& straw = *creature.Children().front();
    RunFrames(2);
    // The straw is 2 to the right of a creature scaled by 0.5, so it stands at 1 + 2 * 0.5 = 2.
    EXPECT_LT(Distance(skeleton.BonePosition("straw"), {2, 2}), 0.001f);

    straw.SetActive(false);
    RunFrames(1);
    EXPECT_LT(Distance(skeleton.BonePosition("straw"), {1, 2}), 0.001f);
}

TEST_F(SkeletonTest, UnknownNamesAreErrors) {
    EXPECT_THROW(skeleton.RequireAnimations({"idle", "emo/smug"}), DataError);
    EXPECT_THROW(skeleton.SetSkin("dragon"), DataError);
    // A failed change leaves the old skin on.
    EXPECT_EQ(skeleton.GetSkin().name, "minty");
}

}  // namespace
}  // namespace slurpkin
