/*
 * Checks prize draws by passing in the roll instead of drawing it, with rolls from 0 to 99.
 */
#include <gtest/gtest.h>

#include "core/kit/WeightedDraw.h"
#include "pet/gifts/BallonBtn.h"
#include "pet/gifts/PetPrize.h"
#include "pet/home/HomePet.h"

namespace slurpkin {
namespace {

struct Roll {
    int roll;
    int expected;
};

// The rolls are the first and last of each band: 0 to 69, 70 to 94 and 95 to 99, which makes odds
// of 70, 25 and 5 in a hundred.
TEST(PetDrawsTest, TheGemChestPaysByItsOdds) {
    for (const Roll& r : {Roll{0, 30}, Roll{69, 30}, Roll{70, 50}, Roll{94, 50}, Roll{95, 100}, Roll{99, 100}}) {
        EXPECT_EQ(HomePet::TreasureGems(r.roll), r.expected) << "roll " << r.roll;
    }
}

TEST(PetDrawsTest, ABalloonsGemPresentPaysByItsOdds) {
    for (const Roll& r : {Roll{0, 25}, Roll{69, 25}, Roll{70, 50}, Roll{94, 50}, Roll{95, 100}, Roll{99, 100}}) {
        EXPECT_EQ(BallonBtn::PresentGems(r.roll), r.expected) << "roll " << r.roll;
    }
}

TEST(PetDrawsTest, APrizeTableIsWalkedInOrder) {
    const std::vector<PetPrize> table = {
        {0, 70, PrizeName::Toppin}, {0, 25, PrizeName::Monster}, {0, 5, PrizeName::Cup}};
    // Here the expected number is an index into the table: 70 is past the first weight, so it
    // falls to entry 1.
    for (const Roll& r : {Roll{0, 0}, Roll{69, 0}, Roll{70, 1}, Roll{94, 1}, Roll{95, 2}, Roll{99, 2}}) {
        EXPECT_EQ(EntryAtRoll(table, r.roll), r.expected) << "roll " << r.roll;
    }
    const std::vector<PetPrize> short_ = {{0, 60, PrizeName::PetSoap}};
    EXPECT_EQ(EntryAtRoll(short_, 80), std::nullopt) << "a table that ends before the roll gives nothing";
}

}  // namespace
}  // namespace slurpkin
