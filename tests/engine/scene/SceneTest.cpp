/*
 * Runs objects built from YAML through whole frames and checks callbacks, faults, time, layout,
 * scene changes and pointer input. The Witness component notes its lifecycle callbacks in a
 * journal shared by the run, and the tests take the journal between steps to compare the order.
 */
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

using Journal = std::vector<std::string>;

/// Writes its callbacks into the run's journal.
class Witness final : public Component {
public:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    // Counted and not noted, so that the journal holds lifecycle callbacks alone.
    void FixedUpdate() override { ++steps; }
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::function<void()> onUpdate;
    int steps = 0;

private:
    void Note(const std::string& what) const { Use<Journal>().push_back(Object().name + " " + what); }
};
SLURPKIN_COMPONENT(Witness);

class SceneTest : public EngineTest {
protected:
    // Taking the journal also empties it, so the next expectation sees just what came since.
    static Journal TakeJournal() { return std::exchange(Use<Journal>(), {}); }
};

TEST_F(SceneTest, ComponentsLiveThroughTheirCallbacksInOrder) {
    const Ref top =
        &Build("{name: a, Witness: {}, children: [{name: b, Witness: {}}, {name: c, active: false, Witness: {}}]}");
    // All objects wake before the first is enabled, parents before children. The inactive c gets
    // neither call.
    EXPECT_EQ(TakeJournal(), (Journal{"a awake", "b awake", "a enable", "b enable"}));
    RunFrames(2);
    EXPECT_EQ(TakeJournal(), (Journal{"a start", "b start"}));

    top->SetActive(false);
    top->SetActive(true);
    RunFrames(1);
    // Start is not repeated when an object is enabled again.
    EXPECT_EQ(TakeJournal(), (Journal{"a disable", "b disable", "a enable", "b enable"}));

    const Ref child = top->Child(0).Get<Witness>();
    top->Destroy();
    EXPECT_TRUE(child) << "destruction waits for the end of the frame";
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"a disable", "b disable", "a destroy", "b destroy"}));
    EXPECT_FALSE(child);
    // The Ref outlives its object, and using it then throws.
    EXPECT_THROW(top->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, AThrowingCallbackIsAFaultAndTheFrameGoesOn) {
    int updates = 0;
    // Calling through an empty Ref throws, once in each of the two frames, which makes the two
    // expected faults.
    Build("Witness: {}").Require<Witness>().onUpdate = [] { Ref<GameObject>()->Destroy(); };
    Build("Witness: {}").Require<Witness>().onUpdate = [&updates] { ++updates; };
    RunFrames(2);
    expectedFaults = 2;
    EXPECT_EQ(updates, 2);
}

TEST_F(SceneTest, PhysicsStepsFollowGameTime) {
    const Witness& witness = Build("Witness: {}").Require<Witness>();
    // 50 steps in a second are 0.02 s each. The extra 0.01 s keeps the total between the 50th step
    // and the 51st, so rounding can't change the count.
    RunFor(1.01f);
    EXPECT_EQ(witness.steps, 50);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(witness.steps, 50);
}

TEST_F(SceneTest, AnchoredChildrenFollowTheirParentsSize) {
    GameObject& frame = Build(R"(
        size: [100, 200]
        children:
          - {anchor: stretch-top, pivot: top, size: [0, 40], margins: [10, 0, 20, 0], children: [{anchor: right}]}
    )");
    GameObject& bar = frame.Child(0);
    // The frame spans x -50 to 50 and y -100 to 100. Margins of 10 and 20 leave x -40 to 30, and
    // the height of 40 hangs from the top edge.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-40, 60}, {30, 100}}));
    EXPECT_EQ(bar.Child(0).Position(), Vec2(30, 80));

    frame.SetSize({200, 400});
    frame.SetLocalScale(2);
    // The bar's right middle is at (100 - 20, 200 - 20) = (80, 180) before the frame's scale
    // doubles it.
    EXPECT_EQ(bar.Child(0).Position(), Vec2(160, 360));
}

TEST_F(SceneTest, ReparentingCanKeepThePlaceInTheWorld) {
    GameObject& holder = Build("{at: [5, 0], rotation: 90, scale: 2}");
    GameObject& item = Build("{at: [5, 4]}");
    item.SetParent(&holder, true);
    // The item is (0, 4) away from the holder. Turning that back by 90 degrees gives (4, 0), and
    // halving it for the scale gives (2, 0).
    EXPECT_NEAR(Distance(item.LocalPosition(), {2, 0}), 0, 1e-5);
    EXPECT_EQ(item.Rotation(), 0);
    EXPECT_EQ(item.WorldScale(), Vec2(1));
    // The item is already the holder's child, so this would close a circle.
    EXPECT_THROW(holder.SetParent(&item), std::logic_error);
}

TEST_F(SceneTest, ANewSceneReplacesAllThatIsNotKept) {
    const Ref old = &Build("children: [{name: kept}]");
    const Ref kept = &old->Child(0);
    // The kept object is a child of the old scene and must survive its parent.
    kept->KeepAcrossScenes();
    assets.AddFile("test/next.yaml", "Witness: {}");
    StartDetached(LoadScene({"test/next"}));
    RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(TakeJournal(), (Journal{"next awake", "next enable", "next start"}));
}

TEST_F(SceneTest, ATapQuickerThanAFrameIsStillAPressAndARelease) {
    Input::PressPointer({1, 2});
    Input::ReleasePointer({3, 4});
    // Both events arrive before one frame. The press shows in this frame, at the place of the
    // press, and the release in the next.
    RunFrames(1);
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 2));
    RunFrames(1);
    EXPECT_TRUE(Input::PointerReleased());
}

}  // namespace
}  // namespace slurpkin
