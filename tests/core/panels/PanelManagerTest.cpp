/*
 * Tests the life of panels and the stack behind the back button, with two small panels of its own.
 * One is created from a template at each opening, the other lies in the scene from the start.
 * Opening a created panel takes some frames; closing it empties Instance at once, while its object
 * is released at the end of the frame. Shown panels go on a stack whose topmost gets the back
 * press, and both classes count those calls so that a test can tell which panel was reached.
 */
#include "core/panels/BackButtonController.h"
#include "core/panels/NewPanel.h"
#include "core/panels/PanelManager.h"
#include "engine/scene/Schema.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

/// A created panel that counts what happens to it.
class NotePanel final : public NewPanel<NotePanel> {
public:
    void SetUp(int number) {
        note = number;
        // The template is inactive, so without this call the panel would exist but stay hidden.
        Show();
    }
    void OnBack() override {
        ++backs;
        // The base does the closing; with the count alone, the panel would stay open after a back
        // press.
        NewPanel::OnBack();
    }

    int note = 0;
    int backs = 0;
};
SLURPKIN_COMPONENT(NotePanel);

/// A panel that lives in the scene.
class BoardPanel final : public Panel {
public:
    void PostInit() override {}
    void OnBack() override {
        ++backs;
        Panel::OnBack();
    }

    int backs = 0;
};
SLURPKIN_COMPONENT(BoardPanel);

class PanelManagerTest : public EngineTest {
protected:
    PanelManagerTest() {
        assets.AddFile("test/NotePanel.yaml", "{NotePanel: {}, active: false}");
        GameObject& canvas = Build(R"(
            Canvas: {}
            children:
              - name: panels
                PanelManager: {}
                BackButtonController: {}
                children: [{name: board, BoardPanel: {}, active: false}]
        )");
        // Follows the shape of the scene text: the canvas's first child is `panels`, and its first
        // child is `board`. A child put in before either would break this.
        board = &canvas.Child(0).Child(0).Require<BoardPanel>();
        RunFrames(1);
    }

    /// Opens a note and runs until it is there.
    NotePanel& Open(int number) {
        PanelManager::Open<NotePanel>(number);
        RunFrames(2);
        return *NotePanel::Instance;
    }

    static BackButtonController& Back() { return *BackButtonController::Instance; }
    BoardPanel& Board() const { return *board; }

    Ref<BoardPanel> board;
};

TEST_F(PanelManagerTest, ASecondOfAClassIsSetUpBeforeTheFirstIsReleased) {
    NotePanel& first = Open(1);
    int firstHidden = 0;
    first.hidePanel.Add([&] { ++firstHidden; });
    // A Ref turns empty when its object is released, so it can still be tested afterwards, where
    // the reference `first` could no longer be used.
    const Ref<GameObject> firstObject = &first.Object();

    bool firstVisibleAtSetUp = false;
    PanelManager::GetPanel<NotePanel>([&](NotePanel& second) {
        // Taken inside the callback, the one moment at which both panels exist; the first must
        // still be visible, so that no gap shows between them.
        firstVisibleAtSetUp = firstObject->ActiveInHierarchy();
        second.SetUp(2);
    });
    RunFrames(2);

    EXPECT_TRUE(firstVisibleAtSetUp);
    EXPECT_EQ(firstHidden, 1);
    EXPECT_FALSE(firstObject) << "released at the end of its frame";
    EXPECT_EQ(NotePanel::Instance->note, 2);
    // The manager finds panels by class, so both notes share one entry. Releasing the first must
    // not remove the entry that now belongs to the second.
    EXPECT_EQ(&PanelManager::GetPanel(typeid(NotePanel)), NotePanel::Instance.Get());
    EXPECT_EQ(PanelManager::TotalPanel(), 1);
}

TEST_F(PanelManagerTest, ClosingReleasesThePanelOnceAtTheEndOfTheFrame) {
    NotePanel& note = Open(1);
    int hidden = 0;
    note.hidePanel.Add([&] { ++hidden; });
    const Ref<GameObject> object = &note.Object();

    note.Close();
    // This listener comes too late, and Deactive on a closed panel does nothing more. The count
    // ends at 1; a second notice would raise it to 3, as both listeners would run.
    note.hidePanel.Add([&] { ++hidden; });
    note.Deactive();
    EXPECT_TRUE(object) << "it lives out its frame";
    EXPECT_FALSE(object->ActiveInHierarchy());
    EXPECT_FALSE(NotePanel::Instance);
    EXPECT_FALSE(PanelManager::HasPanel(typeid(NotePanel)));
    RunFrames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(hidden, 1);
}

TEST_F(PanelManagerTest, AMissingTemplateOpensNothing) {
    // The file is there but holds no NotePanel, so the opening fails: the callback doesn't run and
    // no panel is counted.
    assets.AddFile("test/NotePanel.yaml", "{Nothing: {}}");
    bool called = false;
    PanelManager::GetPanel<NotePanel>([&](NotePanel&) { called = true; });
    RunFrames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(PanelManager::TotalPanel(), 0);
    // The failed opening reports one fault, which the fixture is told to expect.
    expectedFaults = 1;
}

TEST_F(PanelManagerTest, BackClosesTheTopmostOnceASecondHasPassed) {
    Back().Back();  // on an empty stack
    Board().Show();
    NotePanel& note = Open(1);
    // Opening the note started the one-second wait, so this press is dropped; after the 1.1
    // seconds below, the next one counts.
    Back().Back();
    EXPECT_EQ(note.backs, 0) << "within a second of the opening";
    RunFor(1.1f);

    // Hiding what is not on top leaves the stack alone.
    Board().Hide();
    Back().Back();
    EXPECT_EQ(note.backs, 1);
    RunFrames(1);
    EXPECT_FALSE(NotePanel::Instance);
    // No wait is needed here, because it is an opening that holds the button back and not a
    // closing.
    Back().Back();
    EXPECT_EQ(Board().backs, 1) << "the board stayed on the stack";
}

TEST_F(PanelManagerTest, ThePanelsStackForgetsADestroyedPanelAtAnyDepth) {
    NotePanel& note = Open(1);
    Board().Show();
    RunFor(1.1f);
    // The note was opened first and lies under the board, so it has to be taken out from the
    // middle of the stack rather than from the top.
    note.Deactive();
    RunFrames(1);

    Back().Back();
    EXPECT_EQ(Board().backs, 1);
    Back().Back();
    EXPECT_EQ(Board().backs, 1) << "nothing is left, and the note that has gone is not called";
}

TEST_F(PanelManagerTest, AManualBackStaysOffUntilTheNextOpeningReArmsIt) {
    // Has to be set before Show, which uses it up: the flag is false right after. The button then
    // stays off even after two seconds, until an ordinary opening starts the usual wait again.
    Board().overrideBack = true;
    Board().Show();
    EXPECT_FALSE(Board().overrideBack);
    RunFor(2);
    EXPECT_FALSE(Back().canBack);

    Open(1);
    RunFor(1.1f);
    EXPECT_TRUE(Back().canBack);
}

}  // namespace
}  // namespace slurpkin
