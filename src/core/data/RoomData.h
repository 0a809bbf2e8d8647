#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// One variant of a piece of furniture.
struct FurPartData {
    static void Describe(Schema<FurPartData>& schema);

    bool isFree = false;
    int requireAD = 0;
    int priceCoin = 0;
    int priceGem = 0;
    std::vector<SpriteRef> parts;
};

/// A place for furniture, with the variants that can stand there.
struct FurnitureData {
    static void Describe(Schema<FurnitureData>& schema);
    void Check(const DataNode& node) const;

    const std::vector<SpriteRef>& GetData(int id) const { return assets.at(id).parts; }
    /// The id wraps around.
    FurPartData GetPartData(int id) const { return assets.at(id % Length()); }
    int Length() const { return static_cast<int>(assets.size()); }

    std::string name;
    std::vector<FurPartData> assets;
};

/// The furniture of one room of the pet's house.
struct RoomData {
    static void Describe(Schema<RoomData>& schema);

    const FurnitureData& GetData(int item) const { return datas.at(item); }
    const std::vector<SpriteRef>& GetAsset(int item, int id) const { return GetData(item).GetData(id); }
    FurPartData GetPartData(int item, int id) const { return GetData(item).GetPartData(id); }

    std::vector<FurnitureData> datas;
};

}  // namespace slurpkin
