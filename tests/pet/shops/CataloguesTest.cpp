#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "pet/gifts/DIYModePanel.h"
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
        for (const ShopItemData& item : Pantry::Catalogue(kind)) {
            SCOPED_TRACE(item.name);
            EXPECT_FALSE(item.name.empty());
            EXPECT_FALSE(item.description.empty());
            // A video item is worth what a video pays in the short-of-gems panel.
            const int worth = item.buyCoin > 0 ? item.buyCoin : item.adRequire * DIYModePanel::kVideoGems;
            EXPECT_LE(2 * item.sellCoin, worth);
        }
    }
}

TEST_F(CataloguesTest, EveryPlaceHasAVariantOfEachStyleAndEveryKindFiveSets) {
    const int places[FurniturePanel::kRooms] = {5, 4, 4, 5};
    for (int room = 0; room < FurniturePanel::kRooms; ++room) {
        ASSERT_EQ(std::ssize(data.GetRoomData(room).datas), places[room]) << room;
        for (const FurnitureData& place : data.GetRoomData(room).datas) {
            EXPECT_EQ(place.Length(), 3) << place.name;
            EXPECT_TRUE(place.assets.front().isFree) << place.name;
        }
    }
    for (const ItemPetData& kind : data.GetPetClothesData()) EXPECT_EQ(kind.items.size(), 5u);
}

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
    EXPECT_EQ(FurniturePanel::GetTitleName(7), "Bed Room");
    EXPECT_EQ(DressPanel::SkinName(DressPanel::kClothes, 2), "clothes/3");
}

}  // namespace
}  // namespace slurpkin
