/*
 * Feeds fixed rolls to the two wheels' static lookup functions, so no panel or random source is
 * needed. Both walk running sums of the percents; they differ in who gets a roll beyond the total,
 * index 0 on one wheel and the last index on the other.
 */
#include <gtest/gtest.h>

#include "daily/wheels/NewSpinPanel.h"
#include "daily/wheels/SpinPetPanel.h"

namespace slurpkin {
namespace {

std::vector<NewSpinPanel::RewardSpin> Tiers(std::initializer_list<int> percents) {
    std::vector<NewSpinPanel::RewardSpin> tiers;
    for (int percent : percents) tiers.push_back({NewSpinPanel::RewardSpinType::coin, 1, percent});
    return tiers;
}

std::vector<SpinPetPanel::RewardPetSpin> PetRewards(std::initializer_list<int> percents) {
    std::vector<SpinPetPanel::RewardPetSpin> rewards;
    for (int percent : percents) rewards.push_back({SpinPetPanel::TypeRewardPet::Coin, 1, "", percent, {}});
    return rewards;
}

TEST(WheelDrawTest, TheLuckySpinWalksItsTiersAndGivesTheRestToTheFirst) {
    const auto tiers = Tiers({40, 30, 15, 10, 5});
    // Running sums are 40, 70, 85, 95 and 100, and a roll belongs to the first sum above it: 39 is
    // below 40 and gives tier 0, while 40 itself moves on to tier 1.
    const std::pair<int, int> rolls[] = {{0, 0},  {39, 0}, {40, 1}, {69, 1}, {70, 2},
                                         {85, 3}, {94, 3}, {95, 4}, {99, 4}};
    for (const auto& [roll, tier] : rolls) EXPECT_EQ(NewSpinPanel::TierAtRoll(tiers, roll), tier) << roll;
    // Percents that stop short of 100 leave the remainder to tier 0.
    const auto shortTable = Tiers({10, 10, 10, 10, 10});
    EXPECT_EQ(NewSpinPanel::TierAtRoll(shortTable, 49), 4);
    EXPECT_EQ(NewSpinPanel::TierAtRoll(shortTable, 50), 0);
    EXPECT_EQ(NewSpinPanel::TierAtRoll(shortTable, 99), 0);
}

TEST(WheelDrawTest, ThePetsWheelGivesTheRestToItsLastReward) {
    // The last reward has 0 percent, so the walk alone cannot reach it.
    const auto rewards = PetRewards({20, 10, 20, 10, 15, 10, 10, 0});
    EXPECT_EQ(SpinPetPanel::RewardAtRoll(rewards, 0), 0);
    EXPECT_EQ(SpinPetPanel::RewardAtRoll(rewards, 29), 1);
    EXPECT_EQ(SpinPetPanel::RewardAtRoll(rewards, 94), 6);
    // The table sums to 95: the last five rolls fall past its end, onto the last reward.
    EXPECT_EQ(SpinPetPanel::RewardAtRoll(rewards, 95), 7);
    EXPECT_EQ(SpinPetPanel::RewardAtRoll(rewards, 99), 7);
}

}  // namespace
}  // namespace slurpkin
