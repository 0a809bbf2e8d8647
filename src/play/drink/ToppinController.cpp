#include "play/drink/ToppinController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "play/drink/SpawnController.h"

namespace slurpkin {

SLURPKIN_COMPONENT(ToppinController);

void ToppinController::Describe(Schema<ToppinController>& schema) {
    schema.Field("rendered", &ToppinController::rendered);
}

void ToppinController::Update() {
    if (rendered->IsVisible()) {
        isView = true;
        return;
    }
    if (!isView) return;
    isView = false;
    // TODO(#4): IngameController::Instance->ReleasToppin(Object());
    if (SpawnController* spawn = Object().GetInParent<SpawnController>()) spawn->ReleasGO(Object());
}

}  // namespace slurpkin
