/*
 * Runs the whole game and checks that a video's reward goes to what was chosen when the video was
 * asked for. The tests open a panel, start a video, then change the choice or close the panel
 * while it plays, and wait for the answer. What counts is read from PrefInfo and CoinManager,
 * which can still be asked once the panel is closed.
 */
#include <gtest/gtest.h>

#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/wallet/CoinManager.h"
#include "engine/assets/AssetStore.h"
#include "pet/shops/FurniturePanel.h"
#include "pet/shops/InventoryPanel.h"
#include "pet/shops/Pantry.h"
#include "pet/shops/UpgradePanel.h"
#include "platform/Preferences.h"
#include "platform/ShareFolder.h"
#include "playtest/Game.h"

namespace slurpkin {
namespace {

/// The shops in the real game. Between the tap on a video and its answer the screen behind may show something else or
/// close: the reward is still the one that was asked for.
class VideoRewardTest : public testing::Test {
protected:
    static constexpr double kVideoSeconds = 1.5;
    /// Long enough for a grid to fill and a sale's gems to fly.
    static constexpr double kSettleSeconds = 2;

    /// In the pet's home, with a content pet that asks for nothing.
    void SetUp() override {
        // Everything here has to be in place before Start, so that the game begins with it.
        Preferences& save = *game.Services().preferences;
        save.Set("DrimPlayTime", 2);
        save.Set("LogOutTime", "03/10/2026 12:00:00");
        for (const char* need : {"PetEmo0", "PetEmo1", "PetEmo2", "PetEmo3"}) save.Set(need, 90.0f);
        game.Services().remote.values["Remote_ShareSpin"] = "1";
        game.Start();
    }

    // The arguments are copied into the callback that sets the panel up. The panel itself is taken
    // from Instance only after the wait, when it has opened and filled.
    template <class T, class... Args>
    T& Open(Args... args) {
        PanelManager::GetPanel<T>([=](T& panel) { panel.SetUp(args...); });
        game.Wait(kSettleSeconds);
        return *T::Instance;
    }

    template <class Button, class Panel>
    static std::vector<Button*> Buttons(const Panel& panel) {
        return panel.Object().template GetAllInChildren<Button>();
    }

    // Empties every food first, so that the grid holds only the units a test asks for.
    static void Stock(std::initializer_list<std::pair<int, int>> foods) {
        for (int id = 0; id < std::ssize(Pantry::Catalogue(Pantry::kFood)); ++id) {
            PrefInfo::SetAmountItem(Pantry::kFood, id, 0);
        }
        for (const auto& [id, units] : foods) PrefInfo::SetAmountItem(Pantry::kFood, id, units);
    }

    static int Gems() { return CoinManager::Instance->currentHint(); }

    // Declared before game, which is built with it and must be destroyed first.
    AssetStore assets{ShareFolder()};
    playtest::Game game{assets, {}};
};

constexpr int kApple = 0;
constexpr int kDoughnut = 4;
// What one doughnut brings without a video. The video doubles it to 12.
constexpr int kDoughnutSale = 6;

TEST_F(VideoRewardTest, ADoubledSaleSellsTheUnitItWasAskedForEvenWhenTheScreenMovesOnOrCloses) {
    for (const bool closes : {false, true}) {
        SCOPED_TRACE(closes ? "closed during the video" : "another unit chosen during the video");
        Stock({{kApple, 1}, {kDoughnut, 1}});
        const int gems = Gems();
        InventoryPanel& storage = Open<InventoryPanel>();
        // The apple has the lower id and comes first, so units[1] is the doughnut.
        const std::vector<InvetoryBtn*> units = Buttons<InvetoryBtn>(storage);
        ASSERT_GE(units.size(), 2u);
        storage.OnClickItem(Pantry::kFood, kDoughnut, *units[1]);
        storage.OnClickSellAd();
        if (closes) {
            storage.Close();
        } else {
            // Choosing the apple now must not turn the running sale into a sale of the apple.
            storage.OnClickItem(Pantry::kFood, kApple, *units[0]);
        }
        game.Wait(kVideoSeconds + kSettleSeconds);
        EXPECT_EQ(PrefInfo::GetAmountItem(Pantry::kFood, kDoughnut), 0);
        EXPECT_EQ(PrefInfo::GetAmountItem(Pantry::kFood, kApple), 1);
        EXPECT_EQ(Gems(), gems + 2 * kDoughnutSale);
        // The buttons belong to the panel, so they are looked at only in the round that keeps it
        // open.
        if (!closes) {
            EXPECT_FALSE(units[1]->Object().ActiveSelf()) << "the sold doughnut is still in the grid";
            EXPECT_TRUE(units[0]->Object().ActiveSelf());
        }
        // Already closed in one of the two rounds, so there may be no panel here. The next round
        // opens its own.
        if (InventoryPanel::Instance) InventoryPanel::Instance->Close();
        game.Wait(1);
    }
}

TEST_F(VideoRewardTest, TheStorageGrowsWhenTheUpgradeClosesDuringItsVideo) {
    PrefInfo::SetLimitItem(20);
    UpgradePanel& upgrade = Open<UpgradePanel>();
    upgrade.OnClickWatchAd();
    upgrade.Close();
    game.Wait(kVideoSeconds);
    // The upgrade adds 20 to the limit although its panel was closed before the video ended.
    EXPECT_EQ(PrefInfo::GetLimitItem(), 40);
}

TEST_F(VideoRewardTest, AFurnitureVideoCountsForTheVariantItWasAskedForAfterTheBoxHasMovedOn) {
    constexpr int kLivingRoom = 0;
    constexpr int kFloor = 0;
    constexpr int kCandy = 1;
    constexpr int kSpace = 2;
    FurniturePanel& rooms = Open<FurniturePanel>();
    FurnitureBtn& floor = *Buttons<FurnitureBtn>(rooms).at(kFloor);
    // Opens the box on the floor's first variant. One step on is kCandy, for which the video is
    // asked, and the step after that leaves kSpace showing when the answer comes.
    rooms.OnClickItem(kFloor, *floor.Object().Parent(), floor);
    rooms.OnNextFurniture();
    rooms.OnWatchAd();
    rooms.OnNextFurniture();
    game.Wait(kVideoSeconds);
    EXPECT_EQ(PrefInfo::GetAdWatchItem(kLivingRoom, kFloor, kCandy), 1);
    EXPECT_EQ(PrefInfo::GetAdWatchItem(kLivingRoom, kFloor, kSpace), 0);
}

}  // namespace
}  // namespace slurpkin
