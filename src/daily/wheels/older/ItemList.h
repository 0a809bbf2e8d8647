#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// One entry of the wheel of lanes' catalogue: a hero skin or a pack of coins, with how it is had.
struct Item {
    static void Describe(Schema<Item>& schema);

    int id = 0;
    int type = 0;
    bool isFree = false;
    bool isAds = false;
    bool isConsume = false;
    int price = 0;
    int totalAds = 0;
    Sprite icon;
    /// The look of an entry that cannot be had yet.
    Sprite disableIcon;
    std::string name;
};

/// The catalogue of skins (type 0) and coin packs (any other type). An entry's place in its list is its id.
struct ItemList {
    static void Describe(Schema<ItemList>& schema);
    void Check(const DataNode& node) const;

    static constexpr int kSkins = 0;

    const std::vector<Item>& Get(int type) const { return type == kSkins ? skinList : coinList; }
    /// Throws when the list has no such entry.
    const Item& Get(int id, int type) const { return Get(type).at(static_cast<size_t>(id)); }

    std::vector<Item> skinList;
    std::vector<Item> coinList;
};

}  // namespace slurpkin
