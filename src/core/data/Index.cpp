/*
 * Registers the marker component and binds its plain fields, so that templates can set them.
 */
#include "core/data/Index.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(Index);

void Index::Describe(Schema<Index>& schema) {
    schema.Field("twins", &Index::twins);
    schema.Field("index", &Index::index);
    schema.Field("isUse", &Index::isUse);
}

}  // namespace slurpkin
