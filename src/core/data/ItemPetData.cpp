/*
 * Binds clothing pieces, and the list of pieces that makes up a slot, to their table keys. The
 * keys are all optional fields, with the header's values as defaults.
 */
#include "core/data/ItemPetData.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

void ItemPet::Describe(Schema<ItemPet>& schema) {
    schema.Field("isFree", &ItemPet::isFree);
    schema.Field("gemPrice", &ItemPet::gemPrice);
    schema.Field("adRequire", &ItemPet::adRequire);
    schema.Field("assetIco", &ItemPet::assetIco);
}

void ItemPetData::Describe(Schema<ItemPetData>& schema) {
    schema.Field("items", &ItemPetData::items);
}

}  // namespace slurpkin
