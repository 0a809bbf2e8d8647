/*
 * Registers the zone and makes its touch type and object settable as schema fields.
 */
#include "pet/building/InteractZone.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(InteractZone);

void InteractZone::Describe(Schema<InteractZone>& schema) {
    schema.Field("type", &InteractZone::type);
    schema.Field("obj", &InteractZone::obj);
}

}  // namespace slurpkin
