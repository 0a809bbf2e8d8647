/*
 * Registers the component with the engine; its calls are empty.
 */
#include "pet/building/InteractPetController.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(InteractPetController);

}  // namespace slurpkin
