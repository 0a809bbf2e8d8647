/*
 * Decides whether a control may answer, by walking from its own object up to the root; one enabled
 * group that is switched off suffices to refuse.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"

namespace slurpkin {

bool Control::IsInteractable() const {
    for (const GameObject* scope = &Object(); scope != nullptr; scope = scope->Parent()) {
        const auto* group = scope->Get<CanvasGroup>();
        if (group != nullptr && group->Enabled() && !group->interactable) return false;
    }
    return interactable;
}

}  // namespace slurpkin
