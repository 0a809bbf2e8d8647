/*
 * Shows a one-gem overlay and pays it on a single click. Show arms canclick and plays the opening,
 * the claim adds the gem and triggers the closing animation, and Deactive, exposed as an action,
 * hides the object and lets the calendar take clicks again.
 */
#include "daily/calendar/EffectTicketController.h"

#include "core/kit/Click.h"
#include "core/wallet/CoinManager.h"
#include "daily/calendar/CelendarPanel.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(EffectTicketController);

void EffectTicketController::Describe(Schema<EffectTicketController>& schema) {
    schema.Optional("panel", &EffectTicketController::panel);
    schema.Field("anim", &EffectTicketController::anim);
    schema.Action("OnClickClaim", &EffectTicketController::OnClickClaim);
    schema.Action("Deactive", &EffectTicketController::Deactive);
}

void EffectTicketController::Show() {
    canclick = true;
    Object().SetActive(true);
    anim->Play("Open");
}

void EffectTicketController::OnClickClaim() {
    // The guard stands before the gem, so a second click during the closing animation adds
    // nothing.
    if (!ClickOnce(canclick, SFX::rewardSFX)) return;
    CoinManager::Instance->AddGem(1);
    anim->SetTrigger("Close");
}

void EffectTicketController::Deactive() {
    Object().SetActive(false);
    // The overlay stands inside the calendar, which is open while it shows.
    const Ref<CelendarPanel> calendar = panel ? panel : CelendarPanel::Instance;
    if (calendar) calendar->SetCanClick(true);
}

}  // namespace slurpkin
