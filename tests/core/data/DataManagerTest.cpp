/*
 * Checks the rules by which the catalogues choose and order items, and how levels count their
 * progress. Lookups run against the game's own data, while the other tests build short lists by
 * hand. What is unlocked and which season is on come from the preferences, so the tests write
 * those first and then ask the lists.
 */
#include "core/data/DataManager.h"
#include "core/data/LevelLeftRight.h"
#include "core/data/ListDataItems.h"
#include "core/saved/PrefInfo.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

/// The game's own catalogues.
class DataManagerTest : public HubTest {
protected:
    DataManager& data = Instantiate({"core/data/DataManager"}).Require<DataManager>();
};

TEST_F(DataManagerTest, LookupsOutsideTheDataFallBack) {
    // Lists and rooms are returned by reference, so an index outside the data gives list 0 or room
    // 3. Items and levels come back as null instead, which callers have to check.
    EXPECT_EQ(&data.GetDataList(9), &data.GetDataList(0));
    EXPECT_EQ(&data.GetRoomData(7), &data.GetRoomData(3));
    EXPECT_EQ(data.GetItem(0, 100000), nullptr);
    EXPECT_EQ(data.GetLevel(-1), nullptr);
    EXPECT_EQ(data.GetLevel(data.GetTotalLevel()), nullptr);
}

ItemHandle Item(int type, int id, bool isKitchen = false) {
    return std::make_shared<DataItems>(DataItems{.id = id, .type = type, .isKitchen = isKitchen});
}

TEST_F(DataManagerTest, WithoutAChristmasItemTheDefaultIsItemZero) {
    ListDataItems cups;
    // Item 0 stands second, so simply taking the first element would give 4 and fail.
    cups.data = {Item(0, 4), Item(0, 0), Item(0, 2)};
    Prefs::SetInt("Remote_Noel", 1);
    ASSERT_NE(cups.GetOriginalItem(), nullptr);
    EXPECT_EQ(cups.GetOriginalItem()->id, 0);
    // A Christmas item now exists, but with the switch at 0 it must not become the default.
    cups.data[2]->isNoel = true;
    Prefs::SetInt("Remote_Noel", 0);
    EXPECT_EQ(cups.GetOriginalItem()->id, 0);
}

TEST_F(DataManagerTest, AResultFoundAgainAddsNoProgress) {
    LevelLeftRight level;
    level.prize = {Item(2, 7, true), Item(3, 8, true)};
    level.UnlockResult(4, 1);
    // The same result again leaves the progress at 1; only the different result below raises it to
    // 2.
    level.UnlockResult(4, 1);
    EXPECT_EQ(PrefInfo::GetProgressLevel(4), 1);
    level.UnlockResult(4, 0);
    EXPECT_EQ(PrefInfo::GetProgressLevel(4), 2);
    EXPECT_TRUE(PrefInfo::isUnlockedItem(3, 8));
}

TEST_F(DataManagerTest, ARandomPickAmongNothingGivesNone) {
    ListDataItems toppings;
    toppings.data = {Item(2, 0), Item(2, 1, true), Item(2, 2)};
    toppings.data[2]->isHalloween = true;
    // Nothing is left to draw: item 0 is already unlocked, item 1 is a kitchen item and item 2 a
    // Halloween one. Once item 0 is locked again it is the only candidate, so a request for three
    // yields one.
    PrefInfo::SetisUnlockedItem(2, 0);
    EXPECT_EQ(toppings.GetRandomUnlockDataItems(), nullptr);
    EXPECT_TRUE(toppings.GetRandomAmountItem(3).empty());
    PrefInfo::SetisUnlockedItem(2, 0, false);
    EXPECT_EQ(toppings.GetRandomUnlockDataItems(), toppings.data[0]);
    EXPECT_EQ(toppings.GetRandomAmountItem(3).size(), 1);
}

TEST_F(DataManagerTest, ResortingPutsWonPrizesFirstAndLockedOnesLast) {
    ListDataItems straws;
    straws.data = {Item(3, 1), Item(3, 2, true), Item(3, 3, true), Item(3, 4)};
    PrefInfo::SetisUnlockedItem(3, 3);
    straws.ResortData();
    std::vector<int> ids;
    ids.reserve(straws.data.size());
    for (const ItemHandle& item : straws.data) ids.push_back(item->id);
    // The unlocked kitchen item 3 leads, the ordinary items 1 and 4 keep their order, and the
    // locked kitchen item 2 goes last.
    EXPECT_EQ(ids, (std::vector{3, 1, 4, 2}));
}

}  // namespace
}  // namespace slurpkin
