/*
 * Lets the finger drag the plate and feeds the pet if it is let go over the head. A press starts
 * the drag, physics steps move the plate, and the trigger calls keep canFeed current. Drop runs
 * once per drag, from whichever of Update and FixedUpdate sees the release first, because it
 * clears isInteract.
 */
#include "pet/building/DiskInteract.h"

#include "core/session/Controller.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Schema.h"
#include "pet/home/HomePet.h"
#include "pet/needs/PetController.h"

namespace slurpkin {

SLURPKIN_COMPONENT(DiskInteract);

void DiskInteract::Describe(Schema<DiskInteract>& schema) {
    schema.Field("canInteract", &DiskInteract::canInteract);
}

Vec2 PointerWorldPosition() {
    return Camera::Main().ScreenToWorldPoint(Input::PointerPosition());
}

void DiskInteract::OnMouseDown() {
    if (!canInteract || Controller::IsPointerOverUIObject()) return;
    isInteract = true;
    canFeed = false;
    PetController::Instance->ChangeStateInteract(false);
}

void DiskInteract::Update() {
    // A release must end the drag even in a frame that has no physics step.
    if (isInteract && Input::PointerReleased()) Drop();
}

void DiskInteract::FixedUpdate() {
    if (!isInteract) return;
    if (Input::PointerReleased()) return Drop();
    if (Input::PointerHeld()) Object().SetPosition(PointerWorldPosition());
}

void DiskInteract::Touch(const Collider& other, bool over) {
    if (!isInteract || other.Object().tag != "Head") return;
    // Stay calls repeat while the plate overlaps the head; only a change is passed to the pet.
    if (canFeed == over) return;
    canFeed = over;
    PetController::Instance->SetReadyToEat(over);
}

void DiskInteract::Drop() {
    isInteract = false;
    PetController::Instance->ChangeStateInteract(true);
    // Let go away from the head, the drag ends and nothing is fed.
    if (!canFeed) return;
    canFeed = false;
    if (auto* home = HomePet::Current()) home->OnFeedPet();
}

}  // namespace slurpkin
