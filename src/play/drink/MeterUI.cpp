/*
 * Registers a component whose schema lists no fields of its own.
 */
#include "play/drink/MeterUI.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(MeterUI);

void MeterUI::Describe(Schema<MeterUI>& /*schema*/) {}

}  // namespace slurpkin
