/*
 * Lets the finger carry an object and keeps the pet informed of it. A press takes the body away
 * from physics, physics steps move it with the finger, and Release gives it back, called from
 * whichever update notices the release first.
 */
#include "pet/building/InteractObj.h"

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Input.h"
#include "engine/scene/Schema.h"
#include "pet/building/DiskInteract.h"
#include "pet/needs/PetController.h"

namespace slurpkin {

SLURPKIN_COMPONENT(InteractObj);

void InteractObj::Describe(Schema<InteractObj>& schema) {
    schema.Field("focusShowUp", &InteractObj::focusShowUp);
    schema.Optional("anim", &InteractObj::anim);
    schema.Optional("followEye", &InteractObj::followEye);
    schema.Optional("touchClip", &InteractObj::touchClip);
    schema.Optional("hitClip", &InteractObj::hitClip);
}

void InteractObj::Start() {
    rigid = Object().Get<Rigidbody>();
    // focusShowUp matters only on arrival; a later press draws the pet's eyes in any case.
    if (followEye && focusShowUp) PetController::Instance->SetEyeTrackFollow(*followEye);
    PetController::Instance->SetTriggerJump();
    PetController::Instance->AddEmoToy();
}

void InteractObj::OnMouseDown() {
    if (anim) anim->SetTrigger("On");
    isInteract = true;
    // Arms the hit sound again for the landing after this press.
    isTrigger = false;
    if (followEye) PetController::Instance->SetEyeTrackFollow(*followEye);
    if (touchClip) SoundManager::Instance->PlaySFX(touchClip);
    if (rigid) {
        // A kinematic body is not pulled from the finger by gravity, and clearing the speed keeps
        // an earlier fall from resuming on release.
        rigid->isKinematic = true;
        rigid->velocity = Vec2{0};
    }
}

void InteractObj::Update() {
    // A release must be seen even in a frame that has no physics step.
    if (isInteract && Input::PointerReleased()) Release();
}

void InteractObj::FixedUpdate() {
    if (!isInteract) return;
    if (Input::PointerReleased()) return Release();
    if (Input::PointerHeld()) Object().SetPosition(PointerWorldPosition());
}

void InteractObj::Release() {
    isInteract = false;
    if (anim) anim->SetTrigger("Off");
    if (rigid) rigid->isKinematic = false;
    PetController::Instance->SetTriggerJump();
}

void InteractObj::OnCollisionEnter(Collider& /*other*/) {
    // Silent while carried and after the first hit, so bounces make no further sound.
    if ((rigid && rigid->isKinematic) || isTrigger) return;
    isTrigger = true;
    if (hitClip) SoundManager::Instance->PlaySFX(hitClip);
}

}  // namespace slurpkin
