/*
 * Sorts the pointer events of one touch zone into taps and strokes and passes them to
 * PetController. A press stores its world point, a drag past kDragStart turns it into a stroke,
 * and a release without one sends a single tap.
 */
#include "pet/model/BodyPartController.h"

#include <glm/geometric.hpp>

#include "core/session/Controller.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Schema.h"
#include "pet/needs/PetController.h"

namespace slurpkin {
namespace {

// A press that moves less than this is still a tap.
constexpr float kDragStart = 0.1f;

}  // namespace

SLURPKIN_COMPONENT(BodyPartController);

void BodyPartController::Describe(Schema<BodyPartController>& schema) {
    schema.Field("part", &BodyPartController::part);
}

void BodyPartController::Awake() {
    Object().Require<Collider>().isTrigger = true;
}

Vec2 BodyPartController::PointerInWorld() const {
    return Camera::Main().ScreenToWorldPoint(Input::PointerPosition());
}

Vec2 BodyPartController::Offset() const {
    // Measured from the zone's own position, so a negative x is a touch on its left side.
    return PointerInWorld() - Object().Position();
}

void BodyPartController::OnMouseDown() {
    if (Controller::IsPointerOverUIObject()) return;
    isMouseDown = true;
    isInteracted = false;
    mousePos = PointerInWorld();
}

void BodyPartController::OnMouseDrag() {
    if (!isMouseDown) return;
    // The distance counts only until the stroke begins; a finger that comes back to its starting
    // point is still stroking.
    if (!isInteracted && glm::distance(PointerInWorld(), mousePos) < kDragStart) return;
    isInteracted = true;
    PetController::Instance->InteractWithModel(part, Offset(), false);
}

void BodyPartController::OnMouseUp() {
    if (isMouseDown && !isInteracted) PetController::Instance->InteractWithModel(part, Offset(), true);
    if (isInteracted) PetController::Instance->StopInteract();
    isMouseDown = false;
    isInteracted = false;
}

// Leaving the zone drops the press as well, so a later release gives no tap and coming back needs
// a new press.
void BodyPartController::OnMouseExit() {
    if (isInteracted) PetController::Instance->StopInteract();
    isMouseDown = false;
    isInteracted = false;
}

}  // namespace slurpkin
