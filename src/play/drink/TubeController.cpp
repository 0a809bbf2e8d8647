/*
 * Makes the position and colour settable through the schema; the held state is left out of it.
 */
#include "play/drink/TubeController.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(TubeController);

void TubeController::Describe(Schema<TubeController>& schema) {
    schema.Field("spawnPos", &TubeController::spawnPos);
    schema.Field("color", &TubeController::color);
}

}  // namespace slurpkin
