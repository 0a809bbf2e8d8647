/*
 * Opens and closes panels and keeps them in step with the back stack. Show adds a sound to Active,
 * while Hide leaves the stack first and then closes by animation or at once.
 */
#include "core/panels/Panel.h"

#include "core/kit/Click.h"
#include "core/panels/BackButtonController.h"
#include "core/panels/PanelManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

constexpr float kOpenVolume = 0.5f;

}  // namespace

SLURPKIN_COMPONENT(Panel);

void Panel::Describe(Schema<Panel>& schema) {
    schema.Action("Show", &Panel::Show);
    schema.Action("Hide", &Panel::Hide);
    schema.Action("Deactive", &Panel::Deactive);
    schema.Action("Close", &Panel::Close);
}

void Panel::Init() {
    ani = Object().Get<Animator>();
    PostInit();
}

void Panel::Show() {
    PlaySound(SFX::popUpOpen, kOpenVolume);
    Active();
}

void Panel::Active() {
    if (BackButtonController::Instance) BackButtonController::Instance->Register(*this, overrideBack);
    PanelManager::RaiseScenePanel(*this);
    Object().SetActive(true);
    // A manual back setting holds for one opening and must be set again for the next.
    overrideBack = false;
}

void Panel::Hide() {
    LeaveBackStack();
    if (ani && ani->IsActiveAndEnabled()) {
        // On this path Hide does not switch the panel off itself; Deactive is still to be called.
        ani->SetTrigger("Close");
    } else {
        Deactive();
    }
}

void Panel::Deactive() {
    Object().SetActive(false);
}

void Panel::LeaveBackStack() {
    if (BackButtonController::Instance) BackButtonController::Instance->UnRegister(*this);
}

}  // namespace slurpkin
