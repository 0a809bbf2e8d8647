/*
 * Builds small canvases from markup, moves a simulated pointer over them through PointerTest and
 * compares what was heard with an expected string. Buttons and colliders report to a PointerLog,
 * which joins their words in order of arrival, so a check covers both which events came and in
 * what order. Input is handled as frames run, so the pointer helpers run at least one frame after
 * changing it. Reading the log also empties it, which lets several gestures share one canvas.
 */
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerTest.h"

namespace slurpkin {
namespace {

// Hears from two sides: buttons call Note through the action named in their markup, and the
// pointer callbacks below call it for a collider on the same object. A word is followed by a
// space, so the expected strings end in one.
class PointerLog final : public Component {
public:
    static void Describe(Schema<PointerLog>& schema) { schema.Action("Note", &PointerLog::Note); }

    void Note(const std::string& word) { log += word + " "; }
    std::string Take() { return std::exchange(log, ""); }

    void OnMouseDown() override { Note("down"); }
    void OnMouseDrag() override { Note("drag"); }
    void OnMouseUp() override { Note("up"); }
    void OnMouseUpAsButton() override { Note("click"); }
    void OnMouseExit() override { Note("exit"); }

private:
    std::string log;
};

SLURPKIN_COMPONENT(PointerLog);

using EventSystemTest = PointerTest;

// The base button is 200 wide and reaches 100 from the middle, a cover of 99 reaches 49.5, so a
// tap at (10, 10) is inside both. Covers placed at 300 miss the tap themselves, and only their
// child, moved back by 300, lies under it. An empty result means that something took the tap
// without acting on it.
TEST_F(EventSystemTest, ATapGoesToTheTopmostThingThatTakesIt) {
    const struct {
        const char* why;
        std::string cover;
        const char* expected;
    } cases[] = {
        {"a later sibling is in front", "{size: 99, onClick: PointerLog.Note(cover)}", "cover "},
        {"an image blocks", "{size: 99, Image: {color: ink}}", ""},
        {"unless told not to", "{size: 99, Image: {color: ink, raycastTarget: false}}", "base "},
        {"a text does not", "{size: 99, Text: {text: Hello}}", "base "},
        {"nor what is off", "{size: 99, active: false, Image: {color: ink}}", "base "},
        {"nor what is scaled to nothing", "{size: 99, scale: 0, Image: {color: ink}}", "base "},
        {"a disabled button blocks", "{size: 99, Button: {interactable: false, onClick: PointerLog.Note(cover)}}", ""},
        {"so does a disabled group",
         "{CanvasGroup: {interactable: false}, children: [{size: 99, onClick: PointerLog.Note(cover)}]}", ""},
        {"a group may let it through",
         "{CanvasGroup: {blocksRaycasts: false}, children: [{size: 99, Image: {color: ink}}]}", "base "},
        {"a child's image counts for its button",
         "{at: [300, 0], size: 99, onClick: PointerLog.Note(cover), children: [{at: [-300, 0], size: 99, Image: {}}]}",
         "cover "},
        {"what is clipped away is not there",
         "{at: [300, 0], size: 99, RectMask: {}, children: [{at: [-300, 0], size: 99, Image: {}}]}", "base "},
        {"sorting beats the hierarchy", "{size: 99, Image: {}, Canvas: {overrideSorting: true, sortingOrder: -1}}",
         "base "},
        {"but only when it is overridden", "{size: 99, Image: {}, Canvas: {sortingOrder: -1}}", ""},
    };
    for (const auto& [why, cover, expected] : cases) {
        GameObject& canvas = Build(
            "{Canvas: {}, PointerLog: {}, children: [{size: 200, onClick: PointerLog.Note(base)}, " + cover + "]}");
        Tap({10, 10});
        EXPECT_EQ(canvas.Require<PointerLog>().Take(), expected) << why;
        // The canvas goes, and a frame passes, before the next case builds its own, so that two
        // cases do not compete for one tap.
        canvas.Destroy();
        RunFrames(1);
    }
}

// The button reaches 100 from the middle, so 400 is off it and 90 is on it. Leaving does not
// cancel a press as long as the pointer is back before the release. A release off the button, or
// on one disabled meanwhile, still sends onRelease but no click, and a destroyed button sends
// nothing more.
TEST_F(EventSystemTest, APressEndsInAClickOnlyOnAButtonThatCanStillTakeIt) {
    GameObject& canvas = Build(R"(
Canvas: {}
PointerLog: {}
children:
  - size: 200
    Button: {onPress: PointerLog.Note(press), onRelease: PointerLog.Note(release), onClick: PointerLog.Note(click)}
)");
    auto& log = canvas.Require<PointerLog>();

    Press({0, 0});
    MoveTo({400, 0});
    MoveTo({90, 0});
    Release();
    EXPECT_EQ(log.Take(), "press release click ");

    Press({0, 0});
    MoveTo({400, 0});
    Release();
    EXPECT_EQ(log.Take(), "press release ");

    Press({0, 0});
    canvas.Child(0).Require<Button>().interactable = false;
    Release();
    EXPECT_EQ(log.Take(), "press release ");

    canvas.Child(0).Require<Button>().interactable = true;
    Press({0, 0});
    canvas.Child(0).Destroy();
    RunFrames(1);
    Release();
    EXPECT_EQ(log.Take(), "press ");
}

TEST_F(EventSystemTest, ADragInAListTakesThePressFromItsButton) {
    GameObject& canvas = Build(R"(
Canvas: {}
PointerLog: {}
children:
  - {use: ui/ScrollGrid, with: {cell: [900, 400]}, children: [{each: 4, onClick: PointerLog.Note(<i>)}]}
)");
    RunFrames(1);
    // A move of 10 units is still a tap on the first cell. The move of 60 further down becomes a
    // drag, and the list then keeps the click from the cell.
    Press({0, 100});
    MoveTo({0, 110});
    Release();
    EXPECT_EQ(canvas.Require<PointerLog>().Take(), "0 ");

    Press({0, 100});
    MoveTo({0, 160}, 4);
    Release();
    EXPECT_EQ(canvas.Require<PointerLog>().Take(), "");
}

TEST_F(EventSystemTest, ADialogBlocksWhatIsBehindItAndTakesNoTapWhileItCloses) {
    GameObject& canvas = Build(R"(
Canvas: {}
PointerLog: {}
children:
  - {anchor: stretch, onClick: PointerLog.Note(behind)}
  - {use: ui/Dialog, with: {onClosed: PointerLog.Note(closed)}, children: [{use: ui/Button, onClick: PointerLog.Note(ok)}]}
)");
    GameObject& dialog = canvas.Child(1);
    // Twice, because a dialog that lives in the scene is shown again.
    for (int showing = 0; showing < 2; ++showing) {
        dialog.SetActive(true);
        // This tap comes right after the dialog is shown and far from its button. The stretched
        // button behind would note it if the dialog let it through.
        Tap({0, 900});
        RunFor(0.5f);
        Tap({0, 30});
        dialog.Require<Animator>().SetTrigger("Close");
        // The same spot gave an ok just before, but the closing animation has been triggered, so
        // no second ok may appear ahead of closed.
        Tap({0, 30});
        RunFor(0.5f);
        EXPECT_EQ(canvas.Require<PointerLog>().Take(), "ok closed ");
        dialog.SetActive(false);
    }
}

TEST_F(EventSystemTest, CollidersGetThePointerUnderTheInterfaceButNotUnderAnOverlay) {
    auto& log = Build("{Collider: {radius: 1}, PointerLog: {}}").Require<PointerLog>();
    GameObject& canvas = Build("{Canvas: {}, children: [{size: 100, Image: {color: ink}}]}");

    // The image reaches 50 from the middle, so this press is over the interface, and the collider
    // behind it hears the press all the same.
    Press({0, 0});
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    Release();
    EXPECT_EQ(log.Take(), "down click up exit ");

    // Off the image but still on the collider. Moving on to 500 leaves the collider, so the
    // release brings an up without a click.
    Press({100, 0});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    MoveTo({500, 0});
    Release();
    EXPECT_EQ(log.Take(), "down drag exit up ");

    canvas.Require<Canvas>().sortingLayer = SortingLayer::Overlay;
    Tap({0, 0});
    EXPECT_EQ(log.Take(), "");
}

}  // namespace
}  // namespace slurpkin
