#include "core/levels/SwiftController.h"

#include "core/levels/SelectLevelPanel.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(SwiftController);

void SwiftController::OnPointerDown(const PointerEvent& event) {
    prevPos = lastPos = event.world.x;
    isClick = true;
}

void SwiftController::OnBeginDrag(const PointerEvent& event) {
    // A stroke from a level's button did not press here; the event is the press.
    OnPointerDown(event);
}

void SwiftController::OnDrag(const PointerEvent& event) {
    lastPos = event.world.x;
}

void SwiftController::OnPointerUp() {
    if (!std::exchange(isClick, false)) return;
    offsetX = lastPos - prevPos;
    auto* panel = Object().GetInParent<SelectLevelPanel>();
    if (panel == nullptr) return;
    if (offsetX > kTurnDistance) {
        panel->Previous();
    } else if (offsetX < -kTurnDistance) {
        panel->Next();
    }
}

}  // namespace slurpkin
