/*
 * Asks PetController for the combined skin at each enable, so a change of clothes shows the next
 * time the picture appears.
 */
#include "pet/model/PetLook.h"

#include "engine/scene/Schema.h"
#include "engine/skeleton/Skeleton.h"
#include "pet/needs/PetController.h"

namespace slurpkin {

SLURPKIN_COMPONENT(PetLook);

void PetLook::Describe(Schema<PetLook>& schema) {
    schema.Field("skeleton", &PetLook::skeleton);
}

void PetLook::OnEnable() {
    if (!PetController::Instance) return;
    if (const Skin* worn = PetController::Instance->GetCurrentSkin()) skeleton->SetSkin(*worn);
}

}  // namespace slurpkin
