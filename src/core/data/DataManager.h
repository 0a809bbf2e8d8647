#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/data/ItemPetData.h"
#include "core/data/LevelLeftRight.h"
#include "core/data/ListDataItems.h"
#include "core/data/PetInteractData.h"
#include "core/data/RoomData.h"
#include "core/data/ShareData.h"
#include "core/data/ShopData.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

/// The game's content, read from its tables with the main scene: drink items, kitchen levels, the pet's catalogues and
/// the poses for sharing. It also makes the random unlocks that wheels and gifts give.
class DataManager final : public Component {
public:
    static inline Ref<DataManager> Instance;
    static void Describe(Schema<DataManager>& schema);

    void Awake() override;
    void Check() const override;

    // Drink items, by `TypeItems` number. An unknown type means the cups.
    ListDataItems& GetDataList(int type);
    const ListDataItems& GetDataList(int type) const;
    ItemHandle GetItem(int type, int id) const { return GetDataList(type).GetItems(id); }
    /// Empty for an unknown type.
    AtlasRef GetAslast(int type) const;
    void ResortData(int type);
    /// Unlocks and shows a random item of the list in that slot of the lucky spin, or pays coins when none is left.
    /// `ac` runs when the pop-up has closed.
    void UnlockRandomItem(int itemID, std::function<void()> ac);
    /// The same for the first list that has an item left; `ac` does not wait for the pop-up to close.
    void UnlockRandomAllItem(std::function<void()> ac);

    // The kitchen
    /// Null when there is no such level.
    const LevelLeftRight* GetLevel(int id) const;
    int GetTotalLevel() const { return static_cast<int>(level.size()); }
    /// A random prize that is still locked: the index of its level and its index there.
    std::optional<std::pair<int, int>> GetUnlockKitchenItem() const;

    // The pet
    const ShopData& FoodData() const { return foodData; }
    const ShopData& DrinkData() const { return drinkData; }
    /// The units in stock.
    int GetTotalFoodDrink() const;
    /// 0 living room, 1 kitchen, 2 bathroom, otherwise the bedroom.
    const RoomData& GetRoomData(int id) const;
    const PetInteractData& LivingToy() const { return toyData; }
    const PetInteractData& BathItem() const { return bathData; }
    const std::array<ItemPetData, kClothingSlots>& GetPetClothesData() const { return clothesDatas; }
    /// The potion for a need: 1 is food, anything else energy.
    const Sprite& GetEnergySprite(int type) const { return engergySprites[type == 1 ? 0 : 1]; }
    /// A set with a piece that is still locked, or -1.
    int GetRandomSetClothes() const;
    std::array<ItemPet, kClothingSlots> GetFullSet(int setID) const;

    ShareData& GetShareData() { return shareData; }

private:
    using List = ListDataItems DataManager::*;
    enum class Callback { WhenOpened, WhenClosed };

    static List ListOf(int type);
    ItemHandle FindPrize(const LevelLeftRight& of, const ItemKey& key) const;
    Task<> UnlockFirstAvailable(std::function<void()> ac);
    void PayInsteadOfItem(std::function<void()> onClosed);
    Task<> UnlockAndShow(ItemHandle item, std::function<void()> ac, Callback when);

    std::array<Sprite, 2> engergySprites;
    ListDataItems cupData;
    ListDataItems waterData;
    ListDataItems toppinData;
    ListDataItems strawData;
    ListDataItems tableData;
    ListDataItems bgData;
    ListDataItems monsterData;
    std::vector<LevelLeftRight> level;
    ShopData foodData;
    ShopData drinkData;
    std::array<ItemPetData, kClothingSlots> clothesDatas;
    RoomData livingRoomData;
    RoomData bedRoomData;
    RoomData kitchenRoomData;
    RoomData bathRoomData;
    PetInteractData toyData;
    PetInteractData bathData;
    ShareData shareData;
};

}  // namespace slurpkin
