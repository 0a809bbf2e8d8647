/*
 * Tests how a level map is loaded from a YAML asset, played on a copy and dropped again, together
 * with the hint panel and the lose panel. The fixture registers three small maps before Boot, then
 * builds a game controller whose child is the level manager. SetUp(level, mode) puts the map under
 * that manager and leaves it in selectedLevelMap. The last two tests add their own objects to the
 * same scene and set the current level and mode on the controller by hand.
 */
#include <string>

#include "core/levels/HintPanel.h"
#include "core/levels/LevelManager.h"
#include "core/levels/ResultPanelFail.h"
#include "core/levels/VolmiraLevelMap.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/HeartManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/LogCapture.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

/// Puzzle maps of a side mode, written here, and the game controller that plays them.
class LevelMapTest : public HubTest {
protected:
    LevelMapTest() {
        assets.AddFile("core/levels/maps/Mode1/Level 1.yaml", R"(
VolmiraLevelMap: {hintType: NoHint}
children:
  - {name: drawn, children: [{name: Dynamic, children: [{name: piece}]}, {name: Static}]}
  - {name: hud}
)");
        // Level 2 has a drawing but no map component, Level 4 has the component but no drawing,
        // and no Level 3 is registered. The error test needs one of each, so completing any of
        // them would take a case away from it.
        assets.AddFile("core/levels/maps/Mode1/Level 2.yaml", "{children: [{name: drawn}]}");
        assets.AddFile("core/levels/maps/Mode1/Level 4.yaml", "{VolmiraLevelMap: {hintType: NoHint}}");
        Boot();
        Instantiate({"core/sound/SoundManager"});
        Build(
            "{name: controller, GameController: {levelManager: $levels}, children: [{name: levels, LevelManager: "
            "{}}]}");
        RunFrames(1);
    }

    static LevelManager& Levels() { return *LevelManager::Instance; }
    // Reads the content anew at each call, because a second SetUp replaces it; a reference kept
    // from before would point to the former copy. It needs a selected map, so it can't be used
    // after a failed load.
    static GameObject& Copy() { return *Levels().selectedLevelMap->content; }
};

TEST_F(LevelMapTest, EachSetUpPlaysOnAFreshCopyOfTheDrawnMap) {
    Levels().SetUp(1, GameMode::Mode1);
    LevelMap& map = *Levels().selectedLevelMap;
    EXPECT_EQ(map.Object().name, "Level 1");
    EXPECT_EQ(map.level, 1);
    // tempMap stays inactive while play happens on an active copy beside it. The copies are
    // numbered: map0 here, map1 after the second SetUp.
    EXPECT_FALSE(map.tempMap->ActiveSelf());
    EXPECT_EQ(Copy().name, "map0");
    EXPECT_TRUE(Copy().ActiveSelf());
    EXPECT_EQ(map.dynamicContent->name, "Dynamic");
    EXPECT_EQ(map.staticContent->name, "Static");

    map.Finish();
    EXPECT_TRUE(map.isFinished);
    // The copy was changed in play; the same level again starts from the drawing.
    map.dynamicContent->Find("piece")->Destroy();
    // The same level and mode keep the map object, so the reference `map` stays valid. Only the
    // copy under it is new, which brings the destroyed piece back and clears isFinished.
    Levels().SetUp(1, GameMode::Mode1);
    // One frame lets the former copy go, so that the search for map0 below finds nothing.
    RunFrames(1);
    EXPECT_EQ(Levels().selectedLevelMap.Get(), &map);
    EXPECT_FALSE(map.isFinished);
    EXPECT_EQ(Copy().name, "map1");
    EXPECT_NE(map.dynamicContent->Find("piece"), nullptr);
    EXPECT_EQ(map.Object().Find("map0"), nullptr);
}

TEST_F(LevelMapTest, AMapThatCannotBeLoadedIsAnErrorAndLeavesNoMap) {
    struct Case {
        int level;
        GameMode mode;
        const char* why;
    };
    for (const Case c : {Case{3, GameMode::Mode1, "no such level"}, Case{1, GameMode::Mode2, "no maps of the mode"},
                         Case{2, GameMode::Mode1, "not a map"}, Case{4, GameMode::Mode1, "nothing drawn"}}) {
        // A good map comes first, so that each failure also has something to clear. Without it,
        // the empty selection below would hold even if SetUp left an old map standing.
        Levels().SetUp(1, GameMode::Mode1);
        // Starts after the good SetUp, so only what the failing call logs is searched for the
        // map's key.
        LogCapture log;
        Levels().SetUp(c.level, c.mode);
        RunFrames(1);
        EXPECT_TRUE(log.Mentions(LevelManager::MapKey(c.level, c.mode))) << c.why;
        EXPECT_FALSE(Levels().selectedLevelMap) << c.why;
        EXPECT_EQ(Levels().currentMode, -1) << c.why;
        EXPECT_EQ(Levels().Object().ChildCount(), 0) << c.why;
    }
}

TEST_F(LevelMapTest, TheHintShowsTheLevelsTextOrPictureAndHoldsTheTapsWhileOpen) {
    auto& hint = Instantiate({"core/levels/HintPanel"}, &PanelManager::Instance->Object()).Require<HintPanel>();
    hint.Init();
    auto& map =
        Build("{VolmiraLevelMap: {hintType: Text, hintSprite: core/levels/art/berryHint}, children: [{name: drawn}]}")
            .Require<VolmiraLevelMap>();
    GameController& game = *GameController::Instance;
    game.currentLevel = 1;

    // Whether a hint opens depends on the controller's mode and not on the map alone: the same map
    // shows nothing in Mode1 and its text in Mode0.
    game.currentMode = GameMode::Mode1;
    map.ShowHint();
    EXPECT_FALSE(hint.Object().ActiveSelf()) << "a side mode has no hint texts";

    game.currentMode = GameMode::Mode0;
    map.ShowHint();
    auto& message = *hint.Object().Find("message")->GetInChildren<Text>();
    EXPECT_TRUE(hint.Object().ActiveSelf());
    EXPECT_EQ(message.text, "It loves berries best!");
    EXPECT_FALSE(game.canTap);

    // Closing has two stages. The panel is hidden within 0.3 seconds, while canTap stays false at
    // that point and is true again by 0.6 seconds.
    hint.Close();
    Play(0.3f);
    EXPECT_FALSE(hint.Object().ActiveSelf());
    EXPECT_FALSE(game.canTap) << "the closing tap must reach nothing else";
    Play(0.3f);
    EXPECT_TRUE(game.canTap);

    // The type is changed on the map already in use, so the second opening must hide the message
    // left from the first as well as show the picture.
    map.hintType = HintType::Image;
    map.ShowHint();
    auto& picture = *hint.Object().Find("picture")->GetInChildren<Image>();
    EXPECT_TRUE(picture.Object().ActiveSelf());
    EXPECT_FALSE(message.Object().ActiveSelf());
    EXPECT_EQ(picture.sprite, map.hintSprite);
}

TEST_F(LevelMapTest, TheLosePanelsVideosGrantAtOnceInTheBuildThatUnlocksEverything) {
    Build(R"({name: wallet, CoinManager: {}, HeartManager: {UseHeartCounter: "On"}})");
    auto& lose =
        Instantiate({"core/levels/ResultPanelFail"}, &PanelManager::Instance->Object()).Require<ResultPanelFail>();
    lose.Init();
    RunFrames(1);
    PrefInfo::SetTotalUnlockedLevel(1, GameMode::Mode0);
    // One heart is spent first, so that the count is below its start and a granted heart shows as
    // lives + 1.
    HeartManager::Instance->UseHeart();
    const int lives = HeartManager::Instance->GetHeart();
    GameController::Instance->currentLevel = 1;
    GameController::Instance->currentMode = GameMode::Mode0;
    // Set before SetUp and both taps, since this state is what lets the rewards come without a
    // video.
    Hub().adsState = AdsState::UnlockAll;
    lose.SetUp(1);

    // No frame runs between the tap and the check: no video can have been watched.
    lose.WatchAd();
    EXPECT_EQ(HeartManager::Instance->GetHeart(), lives + 1);
    // The gift does two things: with level 1 current, the unlocked count goes from 1 to 2, and the
    // wallet then stands at 2 coins.
    lose.FreeGift();
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::Mode0), 2);
    EXPECT_EQ(CoinManager::Instance->currentCoin(), 2);
}

}  // namespace
}  // namespace slurpkin
