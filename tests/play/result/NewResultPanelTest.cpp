/*
 * Checks the wheel's mapping from angle to multiplier on its own, then drives the result panel
 * inside a running game. The fixture starts the game before each test and opens the panel through
 * PanelManager. The tests then call the panel's actions and read the outcome from the singletons
 * that hold coins, drinks and gems. The actions take game time to finish, so a test lets the game
 * run with Wait before it looks.
 */
#include <gtest/gtest.h>

#include "core/panels/BackButtonController.h"
#include "core/panels/PanelManager.h"
#include "core/session/GameController.h"
#include "core/wallet/CoinManager.h"
#include "engine/assets/AssetStore.h"
#include "platform/Preferences.h"
#include "platform/ShareFolder.h"
#include "play/result/NewResultPanel.h"
#include "playtest/Game.h"

namespace slurpkin {
namespace {

// The angle counts by its distance from zero after whole turns are taken off: below 11 pays 10,
// from 11 pays 5, from 41 pays 3 and from 78 pays 2. So 350 is 10 short of a full turn and pays
// 10, 349 is 11 short and pays 5, and -725 is two turns and 5 degrees, which pays 10.
TEST(NewResultPanelWheel, PaysTheSectorUnderThePointer) {
    const struct {
        float degrees;
        int multiplier;
    } cases[] = {
        {0, 10},  {10.9f, 10}, {11, 5},   {-11, 5},  {40.9f, 5}, {41, 3},    {77.9f, 3}, {78, 2},
        {-78, 2}, {96, 2},     {180, 2},  {350, 10}, {349, 5},   {-350, 10}, {282, 2},   {283, 3},
        {319, 3}, {320, 5},    {-300, 3}, {370, 10}, {-370, 10}, {720, 10},  {-725, 10},
    };
    for (const auto& [degrees, multiplier] : cases) {
        EXPECT_EQ(NewResultPanel::MultiplierAt(degrees), multiplier) << degrees << " degrees";
    }
}

/// The result panel in the real game, opened as a level opens it.
class NewResultPanelTest : public testing::Test {
protected:
    void SetUp() override { game.Start(); }

    // The tests here pass -1 for a result with the wheel and 0 or more for a kitchen result. The
    // reference is good only while that panel lives, so it must not be used after the panel has
    // closed.
    GameObject& Open(int level) {
        PanelManager::GetPanel<NewResultPanel>([level](NewResultPanel& panel) { panel.SetUp(25, level, 1, 0); });
        game.Wait(0.5);
        return NewResultPanel::Instance->Object();
    }

    static int Drinks() { return GameController::Instance->playCount; }
    static int Coins() { return CoinManager::Instance->currentCoin(); }

    // A part that is absent and a part that is hidden, itself or through a parent, both give
    // false.
    static bool Shows(const GameObject& panel, std::string_view name) {
        const GameObject* part = panel.Find(name);
        return part != nullptr && part->ActiveInHierarchy();
    }

    // Must stay above the game, which is built from it and has to be destroyed first.
    AssetStore assets{ShareFolder()};
    playtest::Game game{assets, {}};
};

TEST_F(NewResultPanelTest, AKitchenResultOffersItsOwnWaysOnAndNoWheel) {
    const struct {
        int level;
        bool kitchenUnlocked;
        bool backToDrinks;
    } cases[] = {{0, true, false}, {1, false, false}, {1, true, true}, {4, true, true}};
    // The way back to the drinks needs both an unlocked kitchen and a level above 0: level 0 lacks
    // it although unlocked, and level 1 lacks it while locked.
    for (const auto& [level, kitchenUnlocked, backToDrinks] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level << (kitchenUnlocked ? ", unlocked" : ""));
        Prefs::SetInt("UnlockLRMode", kitchenUnlocked ? 1 : 0);
        const GameObject& panel = Open(level);
        EXPECT_EQ(Shows(panel, "drinks"), backToDrinks);
        EXPECT_EQ(Shows(panel, "kitchen"), kitchenUnlocked);
        EXPECT_TRUE(Shows(panel, "retry"));
        EXPECT_TRUE(Shows(panel, "next"));
        EXPECT_TRUE(Shows(panel, "filter"));
        EXPECT_FALSE(Shows(panel, "replay"));
        EXPECT_FALSE(Shows(panel, "content"));

        NewResultPanel::Instance->ShowContent();
        game.Wait(0.5);
        EXPECT_TRUE(Shows(panel, "plainLayout"));
        EXPECT_FALSE(Shows(panel, "wheelLayout"));
        EXPECT_FALSE(Shows(panel, "filter"));
        EXPECT_FLOAT_EQ(panel.Find("claim")->LocalPosition().x, 0);
        NewResultPanel::Instance->Close();
        game.Wait(0.5);
    }
    // The default of -1 comes back only if no other value was stored, so none of the kitchen
    // results touched the free spin.
    EXPECT_EQ(Prefs::GetInt("FreeTrialSpin", -1), -1);
}

// The coins of the wheel always land; the next drink starts only from the panel that paid them, while it is open.
TEST_F(NewResultPanelTest, TheWheelLeadsOnOnlyFromItsOwnOpenPanel) {
    Open(-1);
    NewResultPanel::Instance->WatchAds2();
    // Read after the call, so that the one drink counted below is one that began during the wait.
    int drinks = Drinks();
    game.Wait(3);
    EXPECT_EQ(Drinks(), drinks + 1);
    EXPECT_FALSE(NewResultPanel::Instance);
    // The panel was set up with 25, and the wheel's smallest multiplier is 2, so 50 is the least
    // it can pay. Where the wheel stops is not fixed here, hence a lower bound.
    EXPECT_GE(Coins(), 50);

    // Leaving for the home while the coins fly.
    int coins = Coins();
    Open(-1);
    NewResultPanel::Instance->WatchAds2();
    NewResultPanel::Instance->ToHome();
    drinks = Drinks();
    game.Wait(3);
    EXPECT_EQ(Drinks(), drinks);
    EXPECT_GE(Coins(), coins + 50);

    // Another result taking the place of the one that paid.
    coins = Coins();
    Open(-1);
    NewResultPanel::Instance->WatchAds2();
    drinks = Drinks();
    // Opens while the first panel's payment is still under way. The instance checked below is this
    // second panel, which has to stay open.
    Open(-1);
    game.Wait(3);
    EXPECT_EQ(Drinks(), drinks);
    EXPECT_TRUE(NewResultPanel::Instance);
    EXPECT_GE(Coins(), coins + 50);
}

TEST_F(NewResultPanelTest, AVideoPaysAlsoWhenThePanelWentWhileItPlayed) {
    const int gems = CoinManager::Instance->currentHint();
    Open(-1);
    NewResultPanel::Instance->WatchAds();
    // No game time passes between the two calls, so the panel is told to leave before the video
    // can end.
    NewResultPanel::Instance->ToHome();
    game.Wait(4);
    EXPECT_EQ(Coins(), 25);
    // The result's own 25, and 25 with the coins.
    EXPECT_EQ(CoinManager::Instance->currentHint(), gems + 50);
}

TEST_F(NewResultPanelTest, GoingBackLeadsHomeOnce) {
    Open(-1);
    game.Wait(1);
    BackButtonController::Instance->Back();
    // The second call comes before another frame has run, while the first is still being carried
    // out. The single report below shows that it started nothing more.
    BackButtonController::Instance->Back();
    game.Wait(6);
    EXPECT_FALSE(NewResultPanel::Instance);
    EXPECT_EQ(game.Services().reports.Count("Endgame_Pet"), 1);
}

}  // namespace
}  // namespace slurpkin
