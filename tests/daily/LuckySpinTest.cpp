#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "app/ScriptedServices.h"
#include "core/wallet/CoinManager.h"
#include "daily/wheels/NewSpinPanel.h"
#include "daily/wheels/RowController.h"
#include "daily/wheels/SpinSlot.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

class LuckySpinTest : public EngineTest {
protected:
    NewSpinPanel& OpenReels() { return Open(false); }

    NewSpinPanel& Open(bool wheel) {
        GameObject& canvas =
            Build("{Canvas: {}, children: [{name: wallet, CoinManager: {}}, {use: core/wallet/TopBar}]}");
        // Coins and tickets only, so that every spin ends on the reels.
        GameObject& object = Build(R"({use: daily/wheels/NewSpinPanel, NewSpinPanel: {data: [
            {type: coin, amount: 20, percent: 40}, {type: coin, amount: 50, percent: 30},
            {type: coin, amount: 150, percent: 20}, {type: ticket, amount: 2, percent: 10},
            {type: item, amount: 1, percent: 0}], isWheel: )" +
                                       std::string(wheel ? "true" : "false") + "}}",
                                   &canvas);
        Prefs::SetInt("FirstNewSpin", 1);
        CoinManager::Instance->AddGem(10);
        NewSpinPanel& panel = object.Require<NewSpinPanel>();
        panel.Init();
        panel.SetUp();
        RunFor(1.1f);
        return panel;
    }

    /// The picture of each reel that rests on the pay line, the middle of the window.
    static std::vector<Sprite> PayLine(const NewSpinPanel& panel) {
        const GameObject& window = *panel.Object().Find("reels");
        std::vector<RowController*> reels = panel.Object().GetAllInChildren<RowController>();
        std::ranges::sort(reels, {}, [](const RowController* reel) { return reel->Object().SiblingIndex(); });
        std::vector<Sprite> shown;
        for (const RowController* reel : reels) {
            const std::vector<SpinSlot*> slots = reel->Object().GetAllInChildren<SpinSlot>();
            const SpinSlot* middle = *std::ranges::min_element(slots, {}, [&](const SpinSlot* slot) {
                return std::abs(slot->Object().Position().y - window.Position().y);
            });
            EXPECT_LT(std::abs(middle->Object().Position().y - window.Position().y), 1.0f)
                << "a reel stopped between slots";
            shown.push_back(middle->Shown());
        }
        return shown;
    }

    ScriptedServices services;
};

TEST_F(LuckySpinTest, TheWheelPaysWhatStopsUnderItsPointer) {
    NewSpinPanel& panel = Open(true);
    const GameObject& wheel = *panel.Object().Find("wheel");
    for (int spin = 0; spin < 6; ++spin) {
        const int coins = CoinManager::Instance->currentCoin();
        const int tickets = CoinManager::Instance->currentGem();
        panel.OnClickSpin();
        RunFor(8);
        // The slot nearest the pointer, straight above the hub.
        const std::vector<SpinSlot*> slots = wheel.GetAllInChildren<SpinSlot>();
        const auto top = std::ranges::max_element(slots, {}, [&](const SpinSlot* slot) {
            const Vec2 from = slot->Object().Position() - wheel.Position();
            return from.y / std::hypot(from.x, from.y);
        });
        // Label j belongs to slot j; an amount of one shows none.
        const Text& label = *wheel.GetAllInChildren<Text>().at(top - slots.begin());
        const int amount = label.Object().ActiveSelf() ? std::stoi(label.GetText()) : 1;
        const bool coin = CoinManager::Instance->currentCoin() != coins;
        if (coin) {
            EXPECT_EQ(CoinManager::Instance->currentCoin() - coins, amount) << spin;
        } else {
            // A ticket spin costs one ticket and pays its tier.
            EXPECT_EQ(CoinManager::Instance->currentGem() - (tickets - 1), amount) << spin;
        }
    }
}

TEST_F(LuckySpinTest, EveryReelStopsWithItsPrizeOnThePayLine) {
    NewSpinPanel& panel = OpenReels();
    for (int spin = 0; spin < 6; ++spin) {
        panel.OnClickSpin();
        RunFor(4);
        const std::vector<Sprite> line = PayLine(panel);
        ASSERT_EQ(line.size(), 3u);
        for (int reel = 0; reel < 3; ++reel) EXPECT_EQ(line[reel], panel.GetResultSprite(reel)) << spin << " " << reel;
        // Ready for the next spin, also after tickets, which are counted in two seconds later.
        RunFor(2.5f);
    }
}

TEST_F(LuckySpinTest, ASpinPaysWhenTheMachineGoesBeforeItStops) {
    NewSpinPanel& panel = OpenReels();
    const int coins = CoinManager::Instance->currentCoin();
    const int tickets = CoinManager::Instance->currentGem();
    panel.OnClickSpin();
    RunFor(0.5f);
    panel.Object().Destroy();
    RunFor(4);
    // Every tier of this table pays coins or more than the ticket that the spin cost.
    EXPECT_TRUE(CoinManager::Instance->currentCoin() > coins || CoinManager::Instance->currentGem() > tickets - 1);
}

}  // namespace
}  // namespace slurpkin
