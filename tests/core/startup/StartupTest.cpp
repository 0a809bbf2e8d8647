/*
 * Runs the loading scene and the menu frame by frame and checks when the next scene or the home
 * appears. LoadAt records the bar's fill once a frame, so the length of its list is the loading
 * time, and Drops finds a bar that went back. The home's tests count children of the menu's object
 * instead, before and after the wait for remote values.
 */
#include <algorithm>

#include <fmt/format.h>

#include "app/ScriptedServices.h"
#include "core/startup/GameLoader.h"
#include "core/startup/MenuController.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

class StartupTest : public EngineTest {
protected:
    StartupTest() {
        assets.AddFile("test/Arrived.yaml", "{name: arrived}");
        // The least of a home: every place it refers to is the house itself.
        assets.AddFile("test/Home.yaml",
                       "{name: house, Home: {bottom: $self, notiSpin: $self, notiDaily: $self, filter: $self, "
                       "spinTemp: $self, icon: $self, spinPos: $self}}");
    }

    /// The bar's fill in each frame of a loading scene at this speed, up to the frame in which the next scene came.
    std::vector<float> LoadAt(float speed) {
        GameObject& loader = Build(fmt::format(R"(
            Canvas: {{}}
            GameLoader: {{text: $status, loadingBar: $fill, mainScene: test/Arrived, speedLoadin: {}}}
            children: [{{name: fill, Image: {{fill: horizontal, fillAmount: 0}}}}, {{name: status, Text: {{}}}}]
        )",
                                               speed));
        // The Ref turns false once the loader is destroyed with its scene, which ends the loop
        // before the bar, its child, is read again. The limit of 600 frames ends a load that never
        // finishes.
        const Ref<GameObject> held = &loader;
        const Image& bar = loader.Child(0).Require<Image>();
        std::vector<float> fills;
        for (int frame = 0; held && frame < 600; ++frame) {
            fills.push_back(bar.fillAmount);
            RunFrames(1);
        }
        EXPECT_FALSE(held) << "the next scene never came";
        return fills;
    }

    static float Seconds(const std::vector<float>& frames) { return static_cast<float>(frames.size()) * kFrame; }

    static bool Drops(const std::vector<float>& fills) {
        // Looks for a frame whose fill is greater than the next one's; equal neighbours are no
        // drop.
        return std::ranges::adjacent_find(fills, std::greater{}) != fills.end();
    }

    /// Children of the home's holder.
    static int Homes(const MenuController& menu) { return menu.Object().ChildCount(); }

    ScriptedServices services;
};

TEST_F(StartupTest, ASlowBarFillsOnceAndTheSceneFollowsAtOnce) {
    const std::vector<float> fills = LoadAt(0.25f);
    EXPECT_FALSE(Drops(fills));
    // A full bar at 0.25 a second takes 1 / 0.25 = 4 s, on top of 0.1 s that does not depend on
    // the speed.
    EXPECT_NEAR(Seconds(fills), 0.1f + 4, 0.1f);
}

TEST_F(StartupTest, TheGamesBarFillsOnceInTwoSeconds) {
    const std::vector<float> fills = LoadAt(0.49f);
    EXPECT_FALSE(Drops(fills));
    EXPECT_NEAR(Seconds(fills), 0.1f + 2.04f, 0.1f);
}

TEST_F(StartupTest, AQuickBarStartsAgainFromNearHalfToLastTwoSeconds) {
    const std::vector<float> fills = LoadAt(2);
    const auto drop = std::ranges::adjacent_find(fills, std::greater{});
    ASSERT_NE(drop, fills.end());
    EXPECT_GT(*drop, 0.9f) << "the bar was all but full";
    // The iterator stands on the last fill before the fall, so the next element is where the bar
    // starts again.
    EXPECT_NEAR(*(drop + 1), 0.45f, 0.01f);
    EXPECT_FALSE(Drops({drop + 1, fills.end()}));
    EXPECT_NEAR(Seconds(fills), 0.1f + 2, 0.1f);
}

TEST_F(StartupTest, OnAFirstRunTheHomeWaitsForTheRemoteValuesAtMostFiveSeconds) {
    auto& menu = Build("{MenuController: {homeNew: test/Home, homeOld: test/Home}}").Require<MenuController>();
    menu.InitHome();
    menu.InitHome();
    RunFor(4.9f);
    EXPECT_EQ(Homes(menu), 0);
    // A call late in the wait neither restarts it nor adds a home: 4.9 + 0.2 s is just past the
    // limit of five seconds.
    menu.InitHome();
    RunFor(0.2f);
    EXPECT_EQ(Homes(menu), 1) << "overlapping calls share one spawn";
    menu.InitHome();
    RunFor(1);
    EXPECT_EQ(Homes(menu), 1);
}

TEST_F(StartupTest, OnceTheRemoteValuesWereStoredTheHomeComesAtOnce) {
    // Even a stored 0 ends the wait.
    Prefs::SetInt("Remote_Building", 0);
    auto& menu = Build("{MenuController: {homeNew: test/Home, homeOld: test/Home}}").Require<MenuController>();
    menu.InitHome();
    RunFrames(3);
    EXPECT_EQ(Homes(menu), 1);
}

}  // namespace
}  // namespace slurpkin
