/*
 * Checks balances, lives and reward bursts against the saved preferences that lie behind them. A
 * test may write the preferences before StartWallet, so that the managers start from them, or
 * afterwards, to see that the next change builds on the stored value. Bursts report through a
 * callback, which lets the tests count payments while time is played forward.
 */
#include <climits>

#include "core/saved/PrefInfo.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/HeartManager.h"
#include "core/wallet/RewardEffect.h"
#include "platform/Clock.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

/// The wallet, the lives and the counters with their flying rewards, as the main scene holds them.
class WalletTest : public HubTest {
protected:
    void StartWallet() {
        Build(R"({name: wallet, CoinManager: {}, HeartManager: {UseHeartCounter: "On"}})");
        Build("{Canvas: {}, children: [{use: core/wallet/TopBar}]}");
        RunFrames(1);
    }

    // These dereference Instance, so each test calls StartWallet before it uses them.
    static CoinManager& Wallet() { return *CoinManager::Instance; }
    static HeartManager& Lives() { return *HeartManager::Instance; }
    static RewardEffect& Burst() { return *RewardEffect::Instance; }
};

TEST_F(WalletTest, BalancesAreTheSavedOnesAndNeverWrap) {
    StartWallet();
    EXPECT_EQ(Wallet().currentCoin(), 0);
    EXPECT_EQ(Wallet().currentGem(), 1);
    EXPECT_EQ(Wallet().currentHint(), 0);

    // A feature that writes the store itself loses nothing at the wallet's next change.
    PrefInfo::SetCoin(40);
    Wallet().AddCoin(5);
    EXPECT_EQ(PrefInfo::GetCoin(), 45);

    // A balance may go below zero: 45 - 55 = -10. Hints, in contrast to a plain int sum, stop at
    // INT_MAX.
    Wallet().AddCoin(-55);
    EXPECT_EQ(PrefInfo::GetCoin(), -10);
    Wallet().UpdateHint(INT_MAX - 3);
    Wallet().AddHint(1000);
    EXPECT_EQ(PrefInfo::TotalHint(), INT_MAX);
}

TEST_F(WalletTest, LivesCatchUpOnTheTimeAwayAndNeverShowBelowNothing) {
    PrefInfo::SetHeart(2);
    PrefInfo::SetLastDieTime(Now().AddMinutes(-47));
    StartWallet();
    // A fresh save is at level 1 of the main mode: a life a minute.
    EXPECT_EQ(Lives().GetHeart(), 5);
    // At one life a minute, 47 minutes would add far more than the three missing lives; the count
    // stops at 5 and the start time is removed, as nothing is left to wait for.
    EXPECT_FALSE(Prefs::HasKey("LastDieTime"));

    PrefInfo::SetTotalUnlockedLevel(121, GameMode::Mode0);  // five minutes a life
    PrefInfo::SetHeart(2);
    PrefInfo::SetLastDieTime(Now().AddMinutes(-12));
    Lives().OnApplicationPause(true);
    EXPECT_EQ(Lives().GetHeart(), 4);
    // Twelve minutes give two whole lives, 2 + 2 = 4. The two minutes left over stay on the clock,
    // so the next life is 300 - 120 = 180 s away.
    EXPECT_EQ(PrefInfo::GetLastDieTime(), Now().AddMinutes(-2));
    EXPECT_EQ(Lives().GetTimeLeft().TotalSeconds(), 180);

    // The clock was set back by a day.
    PrefInfo::SetHeart(0);
    PrefInfo::SetLastDieTime(Now().AddMinutes(24 * 60));
    Lives().OnApplicationPause(false);
    EXPECT_EQ(Lives().GetHeart(), 0);
    Lives().UseHeart();
    EXPECT_EQ(PrefInfo::GetHeart(), 0);
}

TEST_F(WalletTest, ABurstThatIsCutShortStillPaysExactlyOnce) {
    StartWallet();
    int paid = 0;
    const auto pay = [&paid](int amount) { return [&paid, amount] { paid += amount; }; };

    // The amounts are powers of ten, so each burst has its own digit in the sum and a second
    // payment would show as a 2.
    Burst().SetUp(15, nullptr, pay(1));
    Play(0.1f);
    Burst().SetUp(10, nullptr, pay(10));
    // Starting the second burst pays the first at once, and its own payment follows between 0.5
    // and 1 s later.
    EXPECT_EQ(paid, 1);
    Play(0.5f);
    EXPECT_EQ(paid, 1);
    Play(0.5f);
    EXPECT_EQ(paid, 11);
    Play(2);
    EXPECT_EQ(paid, 11);

    Burst().SetUp(5, nullptr, pay(100));
    Burst().Clean();
    EXPECT_EQ(paid, 111);

    Burst().SetUp(5, nullptr, pay(1000));
    // Quitting pays at once as well, and the time played afterwards adds nothing.
    engine->Quit();
    EXPECT_EQ(paid, 1111);
    Play(2);
    EXPECT_EQ(paid, 1111);
}

TEST_F(WalletTest, TheIconPoolGrowsOnlyForABiggerBurst) {
    StartWallet();
    const std::size_t pool = Burst().Object().Find("flying")->Children().size();
    Burst().SetUp(25, nullptr, {});
    Play(2);
    EXPECT_EQ(Burst().Object().Find("flying")->Children().size(), std::max<std::size_t>(pool, 25));
    // A second burst of the same size reuses the icons.
    Burst().SetUp(25, nullptr, {});
    Play(2);
    EXPECT_EQ(Burst().Object().Find("flying")->Children().size(), std::max<std::size_t>(pool, 25));
}

}  // namespace
}  // namespace slurpkin
