/*
 * Binds a room's nested data to its table keys: a room holds places, a place holds variants, and a
 * variant holds its sprites and price.
 */
#include "core/data/RoomData.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

void FurPartData::Describe(Schema<FurPartData>& schema) {
    schema.Field("isFree", &FurPartData::isFree);
    schema.Field("requireAD", &FurPartData::requireAD);
    schema.Field("priceCoin", &FurPartData::priceCoin);
    schema.Field("priceGem", &FurPartData::priceGem);
    schema.Required("parts", &FurPartData::parts);
}

void FurnitureData::Describe(Schema<FurnitureData>& schema) {
    schema.Field("name", &FurnitureData::name);
    schema.Field("assets", &FurnitureData::assets);
}

// `GetPartData` takes the id modulo the number of variants, which would divide by zero for an
// empty place.
void FurnitureData::Check(const DataNode& node) const {
    if (assets.empty()) node.Fail("a place needs at least one variant");
}

void RoomData::Describe(Schema<RoomData>& schema) {
    schema.Field("datas", &RoomData::datas);
}

}  // namespace slurpkin
