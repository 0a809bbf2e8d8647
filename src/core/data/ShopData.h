#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// A food or a drink for the pet. Its prices are in what the player knows as gems.
struct ShopItemData {
    static void Describe(Schema<ShopItemData>& schema);

    bool isFree = false;
    int buyCoin = 0;
    int sellCoin = 0;
    /// Above 0, videos buy it instead.
    int adRequire = 0;
    /// What one unit adds to the need.
    int percentBuff = 0;
    SpriteRef iconAsset;
    std::string name;
    std::string description;
};

/// The pet's foods, or its drinks. An entry's index is its id in the save.
struct ShopData {
    static void Describe(Schema<ShopData>& schema);

    std::optional<ShopItemData> GetRandomData() const;
    int GetIndexOfData(const ShopItemData& data) const;

    std::vector<ShopItemData> datas;
};

}  // namespace slurpkin
