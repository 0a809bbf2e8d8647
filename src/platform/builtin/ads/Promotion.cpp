/*
 * Maps the fields of a promotion to its data and checks the pictures that it names.
 */
#include "platform/builtin/ads/Promotion.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

void Promotion::Describe(Schema<Promotion>& schema) {
    schema.Required("headline", &Promotion::headline);
    schema.Required("body", &Promotion::body);
    schema.Required("callToAction", &Promotion::callToAction);
    schema.Required("color", &Promotion::color);
    schema.Required("icon", &Promotion::icon);
    schema.Required("images", &Promotion::images);
    schema.Field("scene", &Promotion::scene);
}

void Promotion::Check(const DataNode& node) const {
    Sprite mustExist;
    // The promotion keeps only the sprite keys, so the icon and each image are decoded here once
    // as sprites, and the result is dropped.
    Decode(node.At("icon"), mustExist, {});
    for (const DataNode& image : node.At("images").Items()) Decode(image, mustExist, {});
}

}  // namespace slurpkin
