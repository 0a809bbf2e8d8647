/*
 * Binds the pet's foods and drinks to their table keys, and offers a random draw and a lookup of
 * an entry's index.
 */
#include "core/data/ShopData.h"

#include "core/data/Catalogue.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

void ShopItemData::Describe(Schema<ShopItemData>& schema) {
    schema.Field("isFree", &ShopItemData::isFree);
    schema.Field("buyCoin", &ShopItemData::buyCoin);
    schema.Field("sellCoin", &ShopItemData::sellCoin);
    schema.Field("adRequire", &ShopItemData::adRequire);
    schema.Field("percentBuff", &ShopItemData::percentBuff);
    schema.Field("iconAsset", &ShopItemData::iconAsset);
    schema.Field("name", &ShopItemData::name);
    schema.Field("description", &ShopItemData::description);
}

void ShopData::Describe(Schema<ShopData>& schema) {
    schema.Field("datas", &ShopData::datas);
}

// Draws from the whole list, free entries included.
std::optional<ShopItemData> ShopData::GetRandomData() const {
    return PickIfAny(datas);
}

// The save uses this index as the id, so reordering the table changes what a saved id means.
int ShopData::GetIndexOfData(const ShopItemData& data) const {
    return IndexByIcon(datas, data);
}

}  // namespace slurpkin
