/*
 * Loads one drink item from its data, rejects impossible values and tells whether the player owns
 * it. The type is not among the loaded fields: DataManager::Awake fills it in from the list that
 * holds the item, and IsUnlock gives the right answer only after that.
 */
#include "core/data/DataItems.h"

#include "core/saved/PrefInfo.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

void DataItems::Describe(Schema<DataItems>& schema) {
    schema.Required("id", &DataItems::id);
    schema.Field("isHalloween", &DataItems::isHalloween);
    schema.Field("isNoel", &DataItems::isNoel);
    schema.Field("isKitchen", &DataItems::isKitchen);
    schema.Field("isFree", &DataItems::isFree);
    schema.Field("isAd", &DataItems::isAd);
    schema.Field("price", &DataItems::price);
    schema.Field("adsRequire", &DataItems::adsRequire);
    schema.Required("iconName", &DataItems::iconName);
    schema.Optional("obj", &DataItems::obj);
    schema.Optional("picture", &DataItems::picture);
    schema.Optional("lockIcon", &DataItems::lockIcon);
}

void DataItems::Check(const DataNode& node) const {
    if (id < 0 || price < 0) node.Fail("an item's id and price cannot be negative");
    // The count matters only for items sold for videos: adsRequire 0 is refused with isAd and
    // accepted without it.
    if (isAd && adsRequire < 1) node.Fail("an item for videos needs at least one");
}

bool DataItems::IsUnlock() const {
    // A free item counts as unlocked with nothing saved for it.
    return isFree || PrefInfo::isUnlockedItem(type, id);
}

}  // namespace slurpkin
