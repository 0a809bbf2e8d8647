/*
 * Shows the form until one button has set `accepted`, then closes it and returns the answer. The
 * first click wins, so another during the closing animation changes nothing.
 */
#include "platform/builtin/ads/ConsentForm.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

constexpr float kLeaveSeconds = 0.2f;

}  // namespace

SLURPKIN_COMPONENT(ConsentForm);

void ConsentForm::Describe(Schema<ConsentForm>& schema) {
    schema.Field("animator", &ConsentForm::animator);
    schema.Action("OnClickAccept", &ConsentForm::OnClickAccept);
    schema.Action("OnClickDecline", &ConsentForm::OnClickDecline);
}

Task<bool> ConsentForm::Ask() {
    co_await WaitUntil([this] { return accepted.has_value(); });
    animator->SetTrigger("Close");
    // Real time, so the form also leaves while the game's time stands still.
    co_await DelayRealtime(kLeaveSeconds);
    Object().Destroy();
    co_return accepted.value_or(false);
}

}  // namespace slurpkin
