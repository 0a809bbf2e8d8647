#include "ads/panels/AdBreak.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(AdBreak);

void AdBreak::Describe(Schema<AdBreak>& schema) {
    schema.Required("anims", &AdBreak::anims);
    schema.Field("timeDelay", &AdBreak::timeDelay);
}

void AdBreak::Check() const {
    for (const Ref<Animator>& animator : anims) animator->RequireStates({"run"});
}

Task<> AdBreak::StartInTurn() {
    // The animators below this object start over as they are switched on, which is after this component.
    co_await NextFrame();
    for (const Ref<Animator>& animator : anims) {
        animator->SetTrigger("run");
        co_await Delay(timeDelay);
    }
}

}  // namespace slurpkin
