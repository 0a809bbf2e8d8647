/*
 * Turns a tap on the field into a pick by comparing its world x with two thresholds, then calls
 * OnClick on the bubble found. The height of the tap plays no part. The bubble itself decides
 * whether it accepts, so a closing one or one behind a video ignores the call.
 */
#include "play/kitchen/BubbleTouchController.h"

#include "core/session/Controller.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Schema.h"
#include "play/kitchen/BubbleControll.h"

namespace slurpkin {
namespace {

// The order of the bubbles in the list; GetClosetBubble and SetBubble index by it.
enum Side { kLeft, kRight, kMiddle };

}  // namespace

SLURPKIN_COMPONENT(BubbleTouchController);

void BubbleTouchController::Describe(Schema<BubbleTouchController>& schema) {
    schema.Field("bubbles", &BubbleTouchController::bubbles);
    schema.Field("collider", &BubbleTouchController::collider);
}

void BubbleTouchController::SetBubble(std::vector<Ref<BubbleControll>> value) {
    bubbles = std::move(value);
    // Needs three bubbles, since at() throws on a shorter list. Each threshold is the midpoint
    // between neighbours: with bubbles at -3, 3 and 0, leftX is -1.5 and rightX is 1.5.
    const float left = bubbles.at(kLeft)->Object().Position().x;
    const float right = bubbles.at(kRight)->Object().Position().x;
    const float middle = bubbles.at(kMiddle)->Object().Position().x;
    leftX = (left + middle) / 2;
    rightX = (right + middle) / 2;
}

void BubbleTouchController::EnableTouch() {
    collider->SetEnabled(true);
}

void BubbleTouchController::DisableTouch() {
    collider->SetEnabled(false);
}

BubbleControll* BubbleTouchController::GetClosetBubble(Vec2 point) const {
    if (bubbles.size() <= kMiddle) return nullptr;
    if (bubbles[kMiddle]->Object().ActiveSelf()) {
        // With thresholds -1.5 and 1.5, x = -2 picks left, x = 1 the middle, and x = 1.5 already
        // the right one.
        if (point.x < leftX) return bubbles[kLeft].Get();
        return point.x < rightX ? bubbles[kMiddle].Get() : bubbles[kRight].Get();
    }
    // With two bubbles the split is at world x = 0, and 0 itself counts as right.
    return point.x < 0 ? bubbles[kLeft].Get() : bubbles[kRight].Get();
}

void BubbleTouchController::OnMouseUp() {
    if (Controller::IsPointerOverUIObject()) return;
    const Vec2 point = Camera::Main().ScreenToWorldPoint(Input::PointerPosition());
    if (BubbleControll* closetBubble = GetClosetBubble(point)) closetBubble->OnClick();
}

}  // namespace slurpkin
