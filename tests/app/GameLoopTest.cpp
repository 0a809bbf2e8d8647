/*
 * Runs the game loop against a window that hands out one scripted event per look and draws to an
 * offscreen context. Components placed in the scene record what reaches them, while the window
 * counts frames and waits. Together they show how the screen area, input, pausing, the sleep
 * setting and broken scenes are handled.
 */
#include <deque>

#include <fmt/core.h>

#include "app/GameLoop.h"
#include "engine/assets/Templates.h"
#include "engine/render/SceneView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "platform/Window.h"
#include "platform/desktop/OffscreenContext.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

using enum WindowEvent::Kind;

/// Gives one event at each look.
class ScriptedWindow final : public Window {
public:
    void MakeCurrent() override { context.MakeCurrent(); }
    std::vector<WindowEvent> TakeEvents(bool wait) override {
        waits += wait ? 1 : 0;
        // front() on an empty deque is undefined, so a script must last until the run ends, either
        // by Closed or by a fault.
        const WindowEvent event = script.front();
        script.pop_front();
        return {event};
    }
    std::array<int, 2> PixelSize() const override { return size; }
    std::array<float, 3> Tilt() const override { return {0, -1, 0}; }
    bool SpaceHeld() const override { return false; }
    void Present() override { ++frames; }
    void KeepAwake(bool awake) override { keptAwake = awake; }

    OffscreenContext context;
    std::array<int, 2> size{1000, 400};
    std::deque<WindowEvent> script;
    int waits = 0;
    int frames = 0;
    bool keptAwake = false;
};

// Writes down what the engine tells it, in the order it arrives, so one string comparison checks
// both content and order.
class Witness final : public Component {
public:
    void Update() override {
        // Taken as a fraction of the game's screen, which leaves out the bars at the sides.
        const Vec2 at = Input::PointerPosition() / Screen::Size();
        if (Input::PointerPressed()) seen += fmt::format("press {},{}; ", at.x, at.y);
    }
    void OnApplicationFocus(bool focused) override { seen += focused ? "focus; " : "blur; "; }
    void OnApplicationPause(bool paused) override { seen += paused ? "pause; " : "resume; "; }
    void OnApplicationQuit() override { seen += "quit"; }

    std::string seen;
};

using GameLoopTest = EngineTest;

TEST_F(GameLoopTest, BarsAppearOnlyBeyondTheShapesOfPhonesAndTablets) {
    // Shapes from 3:7 to 3:4 fill the window. At 1920x1080 the width is held to 1080 * 3/4 = 810,
    // leaving 555 on each side. At 300x1001 the height is held to 700, from 150.5 to 850.5, and
    // the area is widened to whole pixels.
    const std::pair<std::array<int, 2>, Rect> cases[] = {{{540, 960}, {{0, 0}, {540, 960}}},
                                                         {{900, 2100}, {{0, 0}, {900, 2100}}},
                                                         {{1536, 2048}, {{0, 0}, {1536, 2048}}},
                                                         {{1920, 1080}, {{555, 0}, {1365, 1080}}},
                                                         {{300, 1001}, {{0, 150}, {300, 851}}}};
    ScriptedWindow window;
    for (const auto& [size, area] : cases) {
        window.size = size;
        EXPECT_EQ(ScreenAreaIn(window), area) << size[0] << "x" << size[1];
    }
}

TEST_F(GameLoopTest, PassesInputOnAndPausesOnlyWhileMinimised) {
    const Witness& witness = GameObject::Create("witness").Add<Witness>();
    ScriptedWindow window;
    // The window is 1000x400, so the game gets the 300 pixels from 350 to 650. A press at 425 lies
    // (425 - 350) / 300 = 0.25 across, and 200 of 400 is 0.5.
    window.script = {{PointerPressed, 425, 200}, {Unfocused}, {Minimised}, {Focused}, {Restored}, {Closed}};
    SceneView view(window);
    EXPECT_TRUE(GameLoop(*engine, window, view).Run());
    EXPECT_EQ(witness.seen, "press 0.25,0.5; blur; pause; focus; resume; quit");
    EXPECT_EQ(window.frames, 4);
    // The looks that fetch Focused and Restored wait, because the window is minimised by then.
    // Focus alone does not end the pause.
    EXPECT_EQ(window.waits, 2);
}

TEST_F(GameLoopTest, TheDisplayStaysLitOnlyWhileTheGameAsksForIt) {
    // Asks to keep the display lit in its first frame and lets it go in its second; notes what the window was told.
    class Asker final : public Component {
    public:
        void Update() override {
            seen.push_back(window->keptAwake);
            Screen::SetSleepTimeout(seen.size() == 1 ? Screen::kNeverSleep : Screen::kSystemSetting);
        }
        const ScriptedWindow* window = nullptr;
        std::vector<bool> seen;
    };
    ScriptedWindow window;
    window.script = {{PointerMoved, 0, 0}, {PointerMoved, 0, 0}, {PointerMoved, 0, 0}, {Closed}};
    Asker& asker = GameObject::Create("asker").Add<Asker>();
    // Must be set before the run, since the first update reads through this pointer.
    asker.window = &window;
    SceneView view(window);
    EXPECT_TRUE(GameLoop(*engine, window, view).Run());
    // Each entry is noted before that frame's request, so it shows the effect of the frame before:
    // lit in the second, released from the third on.
    EXPECT_EQ(asker.seen, (std::vector<bool>{false, true, false, false}));
}

TEST_F(GameLoopTest, ASceneThatCannotBeReadOrBuiltEndsTheRun) {
    assets.AddFile("test/Unreadable.yaml", "children: [");
    assets.AddFile("test/Unbuildable.yaml", "{Camera: {orthographicSize: big}}");
    for (const char* scene : {"test/Unreadable", "test/Unbuildable", "test/Missing"}) {
        // A new engine for each scene, so the fault count starts from zero every time.
        StartEngine();
        StartDetached(LoadScene({scene}));
        ScriptedWindow window;
        // There is no Closed among the hundred events, so only the fault can end the run within
        // the few frames allowed below.
        window.script.assign(100, {PointerMoved, 0, 0});
        SceneView view(window);
        EXPECT_FALSE(GameLoop(*engine, window, view).Run()) << scene;
        EXPECT_LT(window.frames, 5) << scene;
        EXPECT_EQ(Use<Faults>().Count(), 1) << scene;
    }
    // The fault of the last round is still counted when the fixture finishes.
    expectedFaults = 1;
}

}  // namespace
}  // namespace slurpkin
