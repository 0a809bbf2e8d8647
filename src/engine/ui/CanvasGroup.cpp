/*
 * Registers the switches that `Control::IsInteractable` and the hit test of `EventSystem` look up
 * in an object's ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("interactable", &CanvasGroup::interactable);
    schema.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace slurpkin
