/*
 * Loads a catalogue of skins and coin packs and checks that its two lists can be looked up by
 * index. Get uses an id directly as an index and picks the list by type, so Check tests both
 * properties for every entry.
 */
#include "daily/wheels/older/ItemList.h"

#include <fmt/core.h>

#include "engine/assets/DataNode.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

void Item::Describe(Schema<Item>& schema) {
    schema.Field("id", &Item::id);
    schema.Field("type", &Item::type);
    schema.Optional("isFree", &Item::isFree);
    schema.Optional("isAds", &Item::isAds);
    schema.Optional("isConsume", &Item::isConsume);
    schema.Optional("price", &Item::price);
    schema.Optional("totalAds", &Item::totalAds);
    schema.Field("icon", &Item::icon);
    schema.Optional("disableIcon", &Item::disableIcon);
    schema.Field("name", &Item::name);
}

void ItemList::Describe(Schema<ItemList>& schema) {
    schema.Field("skinList", &ItemList::skinList);
    schema.Field("coinList", &ItemList::coinList);
}

void ItemList::Check(const DataNode& node) const {
    // Entries are found by their place, so each must sit where its id says.
    const auto checkList = [&node](const std::vector<Item>& list, bool skins) {
        for (size_t i = 0; i < list.size(); ++i) {
            // An entry with id 3 at index 2 is reported, and so is a repeated id, since one of the
            // two must be out of place.
            if (list[i].id != static_cast<int>(i))
                node.Fail(fmt::format("entry {} of the {} has the id {}", i, skins ? "skins" : "coins", list[i].id));
            // Any type but kSkins passes in the coin list.
            if ((list[i].type == kSkins) != skins)
                node.Fail(
                    fmt::format("entry {} of the {} has the type {}", i, skins ? "skins" : "coins", list[i].type));
        }
    };
    checkList(skinList, true);
    checkList(coinList, false);
}

}  // namespace slurpkin
