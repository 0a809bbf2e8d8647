/*
 * Turns the pointer's screen position into a world position through a shared main camera, which is
 * looked up again when the reference is empty.
 */
#include "core/kit/TouchHandler.h"

#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(TouchHandler);

void TouchHandler::Start() {
    cam = &Camera::Main();
}

Vec2 TouchHandler::GetMousePosition() {
    if (!cam) cam = &Camera::Main();
    return cam->ScreenToWorldPoint(Input::PointerPosition());
}

}  // namespace slurpkin
