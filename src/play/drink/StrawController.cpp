#include "play/drink/StrawController.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(StrawController);

void StrawController::Describe(Schema<StrawController>& schema) {
    schema.Action("ActiveEffector", &StrawController::ActiveEffector);
    schema.Action("DeActiveEffector", &StrawController::DeActiveEffector);
}

void StrawController::OnTriggerEnter(Collider& other) {
    // TODO(#4): IngameController::Instance->DoSuckAnim(other.Object());
    static_cast<void>(other);
}

}  // namespace slurpkin
