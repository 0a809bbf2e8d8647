/*
 * Passes each object that enters the trigger to IngameController for its suck animation, while two
 * schema actions switch the straw's own object on and off.
 */
#include "play/drink/StrawController.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "play/drink/IngameController.h"

namespace slurpkin {

SLURPKIN_COMPONENT(StrawController);

void StrawController::Describe(Schema<StrawController>& schema) {
    schema.Action("ActiveEffector", &StrawController::ActiveEffector);
    schema.Action("DeActiveEffector", &StrawController::DeActiveEffector);
}

void StrawController::OnTriggerEnter(Collider& other) {
    IngameController::Instance->DoSuckAnim(other.Object());
}

}  // namespace slurpkin
