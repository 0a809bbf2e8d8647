/*
 * Lets the pointer drag an object while particles run, then tweens it back to where it stood at
 * Start. Two flags steer this: isInteract is true from press to release, and canInteract is false
 * while the return tween runs, so a press in that time is ignored. Update and FixedUpdate both
 * watch for the release; whichever sees it first clears isInteract through Release, so the other
 * does nothing.
 */
#include "pet/building/Shower.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Input.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "pet/building/DiskInteract.h"
#include "pet/needs/PetController.h"

namespace slurpkin {

SLURPKIN_COMPONENT(Shower);

void Shower::Describe(Schema<Shower>& schema) {
    schema.Field("particle", &Shower::particle);
    schema.Field("moveT", &Shower::moveT);
    schema.Field("returnSeconds", &Shower::returnSeconds);
}

void Shower::Start() {
    originalPos = moveT->Position();
    canInteract = true;
}

void Shower::OnDisable() {
    isInteract = false;
    if (particle) particle->Stop();
    canInteract = true;
}

void Shower::OnMouseDown() {
    if (!canInteract) return;
    isInteract = true;
    particle->Play();
}

void Shower::Update() {
    // A release must be seen even in a frame that has no physics step.
    if (canInteract && isInteract && Input::PointerReleased()) Release();
}

void Shower::FixedUpdate() {
    if (!canInteract || !isInteract) return;
    if (Input::PointerReleased()) return Release();
    if (Input::PointerHeld()) moveT->SetPosition(PointerWorldPosition());
}

void Shower::Release() {
    isInteract = false;
    particle->Stop();
    canInteract = false;
    // Grabbing becomes possible again only when this tween ends, 0.15 seconds after the release by
    // default.
    Tweens::Move(*moveT, originalPos, returnSeconds).OnComplete([this] { canInteract = true; });
}

void Shower::OnParticleCollision(GameObject& other) {
    if (other.tag == "Soap") PetController::Instance->RemoveBuble(other);
}

}  // namespace slurpkin
