/*
 * Holds the catalogues of the game and answers questions about them by combining their entries
 * with what PrefInfo has saved. Awake gives the items their types and ties kitchen prizes to the
 * shared items, which the unlocking code and the prize search rely on. Random unlocks pick an
 * item, save it as owned, load its atlas and show it in a panel; when nothing is left to unlock,
 * coins are paid instead. Both ways end by running the caller's callback.
 */
#include "core/data/DataManager.h"

#include <set>
#include <utility>

#include <fmt/core.h>

#include "core/data/Catalogue.h"
#include "core/dialogs/MessagePanel.h"
#include "core/kit/AddressManager.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/wallet/FlyReward.h"
#include "engine/scene/Schema.h"
#include "play/kitchen/UnlockItemPanel.h"

namespace slurpkin {
namespace {

/// The lucky spin's item slots have an order of their own.
constexpr std::array kSpinSlots{TypeItems::cup,   TypeItems::toppin,     TypeItems::monster, TypeItems::liquid,
                                TypeItems::table, TypeItems::background, TypeItems::straw};
// The amount is also written out in the message of PayInsteadOfItem, so the two must be changed
// together.
constexpr int kConsolationCoins = 25;
constexpr int kConsolationIcons = 20;

bool IsItemType(int type) {
    return type >= 0 && type < kItemTypeCount;
}

// Adds up the units owned of one kind. Ids are the positions in the catalogue, so moving an entry
// would give it another entry's saved amount.
int Stock(int kind, const ShopData& catalogue) {
    int units = 0;
    for (int id = 0; id < std::ssize(catalogue.datas); ++id) units += PrefInfo::GetAmountItem(kind, id);
    return units;
}

// One missing piece is enough to make a set incomplete. The saved state is asked for by slot first
// and set second.
bool OwnsSet(int set) {
    for (int slot = 0; slot < kClothingSlots; ++slot) {
        if (!PrefInfo::IsUnlockPetItem(slot, set)) return false;
    }
    return true;
}

}  // namespace

SLURPKIN_COMPONENT(DataManager);

void DataManager::Describe(Schema<DataManager>& schema) {
    schema.Field("engergySprites", &DataManager::engergySprites);
    schema.Field("cupData", &DataManager::cupData);
    schema.Field("waterData", &DataManager::waterData);
    schema.Field("toppinData", &DataManager::toppinData);
    schema.Field("strawData", &DataManager::strawData);
    schema.Field("tableData", &DataManager::tableData);
    schema.Field("bgData", &DataManager::bgData);
    schema.Field("monsterData", &DataManager::monsterData);
    schema.Field("level", &DataManager::level);
    schema.Field("foodData", &DataManager::foodData);
    schema.Field("drinkData", &DataManager::drinkData);
    schema.Field("clothesDatas", &DataManager::clothesDatas);
    schema.Field("livingRoomData", &DataManager::livingRoomData);
    schema.Field("bedRoomData", &DataManager::bedRoomData);
    schema.Field("kitchenRoomData", &DataManager::kitchenRoomData);
    schema.Field("bathRoomData", &DataManager::bathRoomData);
    schema.Field("toyData", &DataManager::toyData);
    schema.Field("bathData", &DataManager::bathData);
    schema.Field("shareData", &DataManager::shareData);
}

// Gives items their types first and resolves prizes after. A prize is a handle to the very item in
// the list, so it carries the same type and the same lock state. Prizes are appended, so a second
// call would double them.
void DataManager::Awake() {
    Instance = this;
    for (int type = 0; type < kItemTypeCount; ++type) {
        for (const ItemHandle& item : GetDataList(type).data) item->type = type;
    }
    for (LevelLeftRight& each : level) {
        for (const ItemKey& key : each.prizeKeys) each.prize.push_back(FindPrize(each, key));
        // Called once the level's prizes are all in place, as the icon shown on a locked prize
        // comes from its level.
        each.SetUpLockSprite();
    }
}

// Works from prizeKeys and not from prize, so it does not depend on Awake having run. FindPrize
// throws for a key without an item, which is why the handle is used below without a test.
void DataManager::Check() const {
    // Each result of a level wins its own item, one found only in the kitchen, of the type whose tab the prize
    // flies to.
    std::set<std::pair<int, int>> prizes;
    for (const LevelLeftRight& each : level) {
        for (const ItemKey& key : each.prizeKeys) {
            const ItemHandle item = FindPrize(each, key);
            if (!item->isKitchen) {
                throw DataError(
                    fmt::format("the kitchen prize '{}' names item {} of type {}, which the drink level "
                                "sells: it needs isKitchen",
                                each.prizeName, key.id, ToInt(key.type)));
            }
            if (ToInt(key.type) != each.prizeID) {
                throw DataError(
                    fmt::format("the kitchen prize '{}' names an item of type {}, but flies to the tab of "
                                "type {}",
                                each.prizeName, ToInt(key.type), each.prizeID));
            }
            // The insertion fails when the pair is there already. One set serves all levels, so a
            // clash between two levels is found as well as one within a level.
            if (!prizes.emplace(ToInt(key.type), key.id).second) {
                throw DataError(
                    fmt::format("the kitchen prize '{}' names item {} of type {}, which another result "
                                "wins already",
                                each.prizeName, key.id, ToInt(key.type)));
            }
        }
    }
    // Each entry of clothesDatas is a slot, and a set is the same index in every slot. Equal
    // lengths let GetRandomSetClothes count sets by the first slot alone.
    for (const ItemPetData& slot : clothesDatas) {
        if (slot.items.size() != clothesDatas[0].items.size()) throw DataError("every clothing set needs four pieces");
    }
}

// Shared by Check and Awake, so a bad key gives the same message from either. It never returns
// null.
ItemHandle DataManager::FindPrize(const LevelLeftRight& of, const ItemKey& key) const {
    ItemHandle item = GetItem(ToInt(key.type), key.id);
    if (!item) {
        throw DataError(fmt::format("the kitchen prize '{}' names item {} of type {}, which does not exist",
                                    of.prizeName, key.id, ToInt(key.type)));
    }
    return item;
}

// Maps a type number to the member that holds its list, for both the const and the other
// GetDataList. The order here is the numbering of types: 0 is cupData, 3 is strawData, 6 is
// monsterData. An unknown type falls back to the cups.
DataManager::List DataManager::ListOf(int type) {
    static constexpr std::array kLists{&DataManager::cupData,    &DataManager::waterData, &DataManager::toppinData,
                                       &DataManager::strawData,  &DataManager::tableData, &DataManager::bgData,
                                       &DataManager::monsterData};
    return kLists[IsItemType(type) ? type : 0];
}

ListDataItems& DataManager::GetDataList(int type) {
    return this->*ListOf(type);
}

const ListDataItems& DataManager::GetDataList(int type) const {
    return this->*ListOf(type);
}

AtlasRef DataManager::GetAslast(int type) const {
    // Tested here because GetDataList would answer an unknown type with the cups, and so with
    // their atlas.
    return IsItemType(type) ? GetDataList(type).atlas : AtlasRef{};
}

void DataManager::ResortData(int type) {
    // Without the test an unknown type would re-sort the cups.
    if (IsItemType(type)) GetDataList(type).ResortData();
}

// itemID is a slot of the lucky spin and not a type: slot 1 is a topping, while type 1 is
// waterData. A slot out of range is treated like a list with nothing left to unlock. The callback
// waits until the player closes the panel or the message.
void DataManager::UnlockRandomItem(int itemID, std::function<void()> ac) {
    const ItemHandle item =
        IsItemType(itemID) ? GetDataList(ToInt(kSpinSlots[itemID])).GetRandomUnlockDataItems() : nullptr;
    if (item) {
        StartTask(UnlockAndShow(item, std::move(ac), Callback::WhenClosed));
    } else {
        PayInsteadOfItem(std::move(ac));
    }
}

void DataManager::UnlockRandomAllItem(std::function<void()> ac) {
    StartTask(UnlockFirstAvailable(std::move(ac)));
}

// Goes through the types in order and takes a random item from the first list that still has one,
// so later types are reached only when the earlier ones run out. The callback does not wait for
// the player to close anything.
Task<> DataManager::UnlockFirstAvailable(std::function<void()> ac) {
    ItemHandle item;
    for (int type = 0; !item && type < kItemTypeCount; ++type) {
        item = GetDataList(type).GetRandomUnlockDataItems();
        // Spreads the search over frames, one list in each. The wait also follows the list that
        // gave the item.
        co_await NextFrame();
    }
    if (item) {
        co_await UnlockAndShow(item, ac, Callback::WhenOpened);
    } else {
        // The message gets no callback, as ac runs right after it.
        PayInsteadOfItem({});
        if (ac) ac();
    }
}

void DataManager::PayInsteadOfItem(std::function<void()> onClosed) {
    MessagePanel::Tell("No available item left! \n +25 coin", std::move(onClosed));
    FlyCoins(kConsolationIcons, &Object(), kConsolationCoins);
}

// The parameters are taken by value because the task outlives its caller: UnlockRandomItem
// returns, and its own handle is gone, while the atlas may still be loading.
Task<> DataManager::UnlockAndShow(ItemHandle item, std::function<void()> ac, Callback when) {
    // Saved before the first wait, so the player owns the item even if the panel never comes to be
    // shown.
    PrefInfo::SetisUnlockedItem(item->type, item->id);
    const SpriteAtlas atlas = co_await AddressManager::LoadAssync(GetAslast(item->type));
    const Sprite icon = atlas.GetSprite(item->iconName);
    // Everything is captured by copy, so the function does not depend on this task still being
    // there when the panel is ready.
    PanelManager::GetPanel<UnlockItemPanel>([icon, type = item->type, ac, when](UnlockItemPanel& panel) {
        panel.SetUp(icon, type, "", true, 0);
        if (!ac) return;
        if (when == Callback::WhenOpened) {
            ac();
        } else {
            // Hung on the panel's own closing event, so ac runs when the player is done with it.
            panel.hidePanel.Add(&panel, ac);
        }
    });
}

// Null for an id out of range. The pointer leads into the level list itself, so it must not be
// kept across a change to that list.
const LevelLeftRight* DataManager::GetLevel(int id) const {
    return id >= 0 && id < GetTotalLevel() ? &level[id] : nullptr;
}

// Returns the level's index and the result's index within it: (2, 1) is the second prize of the
// third level. Each locked prize is equally likely, so a level with two of them is chosen twice as
// often as a level with one. There is no value once all are won.
std::optional<std::pair<int, int>> DataManager::GetUnlockKitchenItem() const {
    std::vector<std::pair<int, int>> locked;
    for (int i = 0; i < GetTotalLevel(); ++i) {
        for (int r = 0; r < std::ssize(level[i].prize); ++r) {
            const DataItems& item = *level[i].prize[r];
            if (!PrefInfo::isUnlockedItem(item.type, item.id)) locked.emplace_back(i, r);
        }
    }
    return PickIfAny(locked);
}

int DataManager::GetTotalFoodDrink() const {
    // Food is saved as kind 0 and drink as kind 1.
    return Stock(0, foodData) + Stock(1, drinkData);
}

const RoomData& DataManager::GetRoomData(int id) const {
    switch (id) {
        case 0:
            return livingRoomData;
        case 1:
            return kitchenRoomData;
        case 2:
            return bathRoomData;
        // Any other number, negative ones included, means the bedroom.
        default:
            return bedRoomData;
    }
}

// Chooses evenly among the sets that lack at least one piece. With three sets of which only set 1
// is complete, the answer is 0 or 2. It is -1 when every set is complete, which callers must test
// before they ask GetFullSet.
int DataManager::GetRandomSetClothes() const {
    std::vector<int> incomplete;
    for (int set = 0; set < std::ssize(clothesDatas[0].items); ++set) {
        if (!OwnsSet(set)) incomplete.push_back(set);
    }
    return PickIfAny(incomplete).value_or(-1);
}

std::array<ItemPet, kClothingSlots> DataManager::GetFullSet(int setID) const {
    std::array<ItemPet, kClothingSlots> pieces;
    // at() throws for a set that does not exist, and -1 is such a set too.
    for (int slot = 0; slot < kClothingSlots; ++slot) pieces[slot] = clothesDatas[slot].items.at(setID);
    return pieces;
}

}  // namespace slurpkin
