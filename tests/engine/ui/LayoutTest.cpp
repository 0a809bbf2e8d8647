/*
 * Lays out objects from markup and compares positions and sizes after a frame, since the layout is
 * brought up to date as frames run. The first test covers grids and rows, the next two cover how a
 * canvas and its NarrowFit follow the screen and the camera, and the last covers text that shrinks
 * to fit its button.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

using LayoutTest = EngineTest;

// With 300 of width, cells of 100 and gaps of 20, two columns take 220 and a third would need 340,
// so the third child wraps to the next row. Without gaps three fit. In the plain row the sizes 20,
// 40 and 60 with two gaps of 10 make 140, so the row starts at -70 and the centres fall at -60,
// -20 and 40.
TEST_F(LayoutTest, PlacesTheActiveChildren) {
    const struct {
        std::string layout;
        std::vector<Vec2> places;
        Vec2 size;
    } cases[] = {
        {"GridLayout: {cellSize: 100, spacing: 20}", {{-60, 150}, {60, 150}, {-60, 30}}, {300, 400}},
        {"GridLayout: {cellSize: 100}", {{-100, 150}, {0, 150}, {100, 150}}, {300, 400}},
        {"GridLayout: {cellSize: 100, columns: 2, centerLastRow: true, align: center}",
         {{-50, 50}, {50, 50}, {0, -50}},
         {300, 400}},
        {"GridLayout: {cellSize: 100, columns: 2, padding: [0, 10, 0, 30], fitContent: true}",
         {{-50, 60}, {50, 60}, {-50, -40}},
         {300, 240}},
        {"GridLayout: {cellSize: 100, rows: 2, fitContent: true}", {{-50, 150}, {-50, 50}, {50, 150}}, {200, 400}},
        {"RowLayout: {spacing: 10}", {{-60, 0}, {-20, 0}, {40, 0}}, {300, 400}},
        {"RowLayout: {vertical: true, align: top-left, fitContent: true}",
         {{-140, 50}, {-130, 20}, {-120, -30}},
         {300, 120}},
    };
    for (const auto& [layout, places, size] : cases) {
        SCOPED_TRACE(layout);
        GameObject& object =
            Build("{size: [300, 400], " + layout + ", children: [{size: 20}, {size: 40}, {size: 60}, {size: 80}]}");
        // The child of size 80 moves to second place and is then switched off. The order is now
        // 20, 80, 40, 60, so the layout has to follow sibling order and leave no gap for the
        // inactive one.
        object.Child(3).SetSiblingIndex(1);
        object.Child(1).SetActive(false);
        RunFrames(1);
        const std::vector found{object.Child(0).LocalPosition(), object.Child(2).LocalPosition(),
                                object.Child(3).LocalPosition()};
        EXPECT_EQ(found, places);
        EXPECT_EQ(object.Size(), size);
    }
}

TEST_F(LayoutTest, TheCanvasFillsTheViewAndANarrowFitKeepsItsWidth) {
    GameObject& canvas = Build("{Canvas: {}, children: [{anchor: stretch, NarrowFit: {}}]}");
    Camera::Main().orthographicSize = 6.4f;
    Camera::Main().Object().SetPosition({3, -1});
    // The room has the shape of the screen: 768 by 1024 and 1440 by 1920 are both 3 to 4. Its
    // units differ, but in the world it must cover the camera's view exactly.
    const std::pair<Vec2, Vec2> cases[] = {{{1080, 2400}, {1080, 2400}}, {{768, 1024}, {1440, 1920}}};
    for (const auto& [screen, room] : cases) {
        Screen::SetSize(screen);
        RunFrames(1);
        EXPECT_EQ(canvas.Size().y, kCanvasHeight);
        EXPECT_LT(Distance(canvas.Child(0).Size(), room), 0.01f);
        EXPECT_LT(Distance(canvas.Child(0).WorldRect().min, Camera::Main().View().min), 0.001f);
        EXPECT_LT(Distance(canvas.Child(0).WorldRect().max, Camera::Main().View().max), 0.001f);
    }
}

// What is laid out to clear the bottom strip clears it on a narrow screen as well, and the top stays at the top.
TEST_F(LayoutTest, ANarrowFitKeepsTheBottomStripWhole) {
    GameObject& canvas = Build(
        "{Canvas: {}, children: [{anchor: stretch, NarrowFit: {keepBottom: 150},"
        " children: [{anchor: stretch-bottom, pivot: bottom, size: [0, 150]}]}]}");
    GameObject& fit = canvas.Child(0);
    for (const Vec2 screen : {Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{768, 1024}}) {
        SCOPED_TRACE(screen.y);
        Screen::SetSize(screen);
        RunFrames(1);
        const Rect view = Camera::Main().View();
        // Turns world distances back into canvas units, so the strip can be checked as 150 high
        // however much the fit scales its children.
        const float unitsPerWorld = kCanvasHeight / view.Size().y;
        const Rect strip = fit.Child(0).WorldRect();
        EXPECT_NEAR((strip.max.y - view.min.y) * unitsPerWorld, 150, 0.01f);
        EXPECT_NEAR(fit.WorldRect().max.y, view.max.y, 0.001f);
        EXPECT_NEAR(fit.WorldRect().min.x, view.min.x, 0.001f);
    }
}

TEST_F(LayoutTest, AButtonsLabelShrinksOnlyWhenItMust) {
    GameObject& button = Build("{use: ui/VideoButton}");
    Text& label = *button.GetInChildren<Text>();
    // The short text after the long one shows that the label grows back to its full size.
    for (const auto& [text, shrinks] : {std::pair{"OK", false}, {"Double the coins", true}, {"Claim", false}}) {
        label.SetText(text);
        RunFrames(1);
        EXPECT_TRUE(label.Lines().Fits()) << text;
        EXPECT_EQ(label.Lines().FontSize() < label.size, shrinks) << text;
        EXPECT_TRUE(button.WorldRect().Contains(label.Object().WorldRect().max)) << text;
    }
}

}  // namespace
}  // namespace slurpkin
