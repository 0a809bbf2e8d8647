#include "core/saved/PrefInfo.h"
#include "core/sound/SoundTest.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/FlyReward.h"

namespace slurpkin {
namespace {

/// Coins flown into the top bar, as the mix hears them land.
class FlyRewardTest : public SoundTest {
protected:
    void SetUp() override {
        Build("{CoinManager: {}}");
        Build("{Canvas: {}, children: [{use: core/wallet/TopBar}]}");
        RunFrames(1);
    }

    static constexpr float kWholeFlight = 3;
};

TEST_F(FlyRewardTest, ARewardRingsAsItLandsUnlessItRangAsItSetOff) {
    FlyCoins(10, nullptr, 5, kCoinSound);
    EXPECT_GT(Listen(kWholeFlight), kSilence);
    EXPECT_EQ(PrefInfo::GetCoin(), 5);

    // Paid beforehand: the flight only brings the counter up, and lands without a sound.
    PrefInfo::AddCoin(20);
    FlyCoins(10, nullptr, 0, kNoSound);
    EXPECT_LT(Listen(kWholeFlight), kSilence);
    EXPECT_EQ(PrefInfo::GetCoin(), 25);
    EXPECT_EQ(CoinManager::Instance->currentCoin(), 25);
}

}  // namespace
}  // namespace slurpkin
