/*
 * Holds the shops' data and the rules that read it to each other: sale prices against buying
 * prices, furniture and clothes against the numbers expected of them, and logged names against
 * room and place indices.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "pet/shops/DressPanel.h"
#include "pet/shops/FurniturePanel.h"
#include "pet/shops/Pantry.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

/// The shops' catalogues as the game ships them.
class CataloguesTest : public HubTest {
protected:
    DataManager& data = Instantiate({"core/data/DataManager"}).Require<DataManager>();
};

TEST_F(CataloguesTest, NothingSellsForMoreThanItCostEvenDoubled) {
    for (const int kind : {Pantry::kFood, Pantry::kDrink}) {
        const std::vector<ShopItemData>& catalogue = Pantry::Catalogue(kind);
        for (int id = 0; id < std::ssize(catalogue); ++id) {
            const ShopItemData& item = catalogue[id];
            SCOPED_TRACE(item.name);
            EXPECT_FALSE(item.name.empty());
            EXPECT_FALSE(item.description.empty());
            // Only a price in gems buys a sale price: a food for a video or for nothing sells for nothing.
            EXPECT_GE(Pantry::SaleGems(kind, id, 1), 0);
            // If a doubled sale paid more than the price, buying and selling in turn would make
            // gems without end.
            EXPECT_LE(Pantry::SaleGems(kind, id, 2), item.buyCoin);
        }
    }
}

// A sale pays half the price rounded down, and the doubling comes after the rounding: 25 gems give
// 12 and then 24, not 25.
TEST_F(CataloguesTest, ASaleIsPaidByHowTheFoodIsBought) {
    const struct {
        int kind, id;
        const char* name;
        int plain, doubled;
    } cases[] = {
        {Pantry::kFood, 0, "Apple", 3, 6},       // 6 gems
        {Pantry::kFood, 8, "Burger", 12, 24},    // 25 gems
        {Pantry::kFood, 2, "Carrot", 0, 0},      // free
        {Pantry::kFood, 9, "Cake", 0, 0},        // a video
        {Pantry::kDrink, 0, "Water", 0, 0},      // free
        {Pantry::kDrink, 5, "Milkshake", 0, 0},  // a video
    };
    for (const auto& c : cases) {
        // The name is checked first, so that a reordered catalogue shows up as such and not as a
        // wrong price.
        ASSERT_EQ(Pantry::Catalogue(c.kind).at(c.id).name, c.name);
        EXPECT_EQ(Pantry::SaleGems(c.kind, c.id, 1), c.plain) << c.name;
        EXPECT_EQ(Pantry::SaleGems(c.kind, c.id, 2), c.doubled) << c.name;
    }
}

TEST_F(CataloguesTest, EveryPlaceHasAVariantOfEachStyleAndEveryKindFiveSets) {
    const int places[FurniturePanel::kRooms] = {5, 4, 4, 5};
    for (int room = 0; room < FurniturePanel::kRooms; ++room) {
        ASSERT_EQ(std::ssize(data.GetRoomData(room).datas), places[room]) << room;
        for (const FurnitureData& place : data.GetRoomData(room).datas) {
            EXPECT_EQ(place.Length(), 3) << place.name;
            // The first variant of a place must be free.
            EXPECT_TRUE(place.assets.front().isFree) << place.name;
        }
    }
    for (const ItemPetData& kind : data.GetPetClothesData()) EXPECT_EQ(kind.items.size(), 5u);
}

// A room or place out of range gives an empty name: room 1 has four places, so place 4 is one too
// many. The variant is only padded to three digits and not checked, as 12 shows.
TEST_F(CataloguesTest, AChoiceIsLoggedByItsRoomAndPlace) {
    const struct {
        int room, place, variant;
        const char* event;
    } cases[] = {
        {3, 2, 4, "Bedroom_Lamp_004"},
        {0, 0, 0, "Livingroom_Floor_000"},
        {1, 3, 12, "Kitchen_Table_012"},
        {2, 3, 1, "Bathroom_Rug_001"},
        {1, 4, 0, ""},
        {2, 4, 0, ""},
        {4, 0, 0, ""},
        {0, 5, 0, ""},
        {-1, 0, 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FurniturePanel::EventName(c.room, c.place, c.variant), c.event);
    EXPECT_EQ(FurniturePanel::GetTitleName(0), "Living Room");
    // Unlike EventName, a room number past the last still gets a title.
    EXPECT_EQ(FurniturePanel::GetTitleName(7), "Bed Room");
    // Skins count from 0 in code and from 1 in their names.
    EXPECT_EQ(DressPanel::SkinName(DressPanel::kClothes, 2), "clothes/3");
}

}  // namespace
}  // namespace slurpkin
