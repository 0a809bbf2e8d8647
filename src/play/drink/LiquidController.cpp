/*
 * Registers a component without fields or actions, which serves purely as a marker.
 */
#include "play/drink/LiquidController.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(LiquidController);

void LiquidController::Describe(Schema<LiquidController>& /*schema*/) {}

}  // namespace slurpkin
