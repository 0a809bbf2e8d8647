/*
 * Binds the toys and soaps to their table keys, and offers a random draw among the locked ones and
 * a lookup of an entry's index.
 */
#include "core/data/PetInteractData.h"

#include "core/data/Catalogue.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

void PetInteractItem::Describe(Schema<PetInteractItem>& schema) {
    schema.Field("iconAsset", &PetInteractItem::iconAsset);
    schema.Field("isAD", &PetInteractItem::isAD);
    schema.Field("coinPrice", &PetInteractItem::coinPrice);
    schema.Field("bonusEmo", &PetInteractItem::bonusEmo);
}

void PetInteractData::Describe(Schema<PetInteractData>& schema) {
    schema.Field("datas", &PetInteractData::datas);
}

// `isLocked` looks only at the ad flag and the price, so the save has no part in the draw.
// Filtering a copy keeps `datas` whole.
std::optional<PetInteractItem> PetInteractData::GetRandomData() const {
    std::vector<PetInteractItem> locked = datas;
    std::erase_if(locked, [](const PetInteractItem& item) { return !item.isLocked(); });
    return PickIfAny(locked);
}

int PetInteractData::GetIndexData(const PetInteractItem& item) const {
    return IndexByIcon(datas, item);
}

}  // namespace slurpkin
