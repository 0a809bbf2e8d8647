#pragma once

#include <vector>

#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"

namespace slurpkin {

inline constexpr int kClothingSlots = 4;

/// A piece of clothing.
struct ItemPet {
    static void Describe(Schema<ItemPet>& schema);

    bool isFree = false;
    int gemPrice = 0;
    /// Above 0, videos unlock it instead.
    int adRequire = 0;
    SpriteRef assetIco;
};

/// The pieces of one clothing slot. Entry k of every slot belongs to set k.
struct ItemPetData {
    static void Describe(Schema<ItemPetData>& schema);

    std::vector<ItemPet> items;
};

}  // namespace slurpkin
