/*
 * Watches the sprite each frame and hands the object to IngameController when it goes from seen to
 * unseen.
 */
#include "play/drink/ToppinController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "play/drink/IngameController.h"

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
    // A topping that has not been in view yet is kept.
    if (!isView) return;
    // Cleared before the release, so one exit is reported once.
    isView = false;
    IngameController::Instance->ReleasToppin(Object());
}

}  // namespace slurpkin
