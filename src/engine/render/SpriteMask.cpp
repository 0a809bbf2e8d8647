/*
 * Registers a component that gives its sprite to the draw list as a mask shape and not as a
 * picture.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(SpriteMask);

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Optional("sprite", &SpriteMask::sprite);
}

void SpriteMask::Draw(DrawList& list) {
    list.AddMaskShape(sprite, PictureToWorld());
}

}  // namespace slurpkin
