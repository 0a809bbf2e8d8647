/*
 * Finds or creates the main camera and converts points between world, viewport and screen. The
 * conversions here pass through the viewport, so the camera's position and size enter only through
 * `View`.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Use.h"

namespace slurpkin {

SLURPKIN_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthographicSize", &Camera::orthographicSize);
    schema.Field("backgroundColor", &Camera::backgroundColor);
}

Camera& Camera::Main() {
    Ref<Camera>& main = Use<Ref<Camera>>();
    // A component that wakes before the camera of its own scene finds it in the tree.
    if (!main) main = Use<Scene>().Root().GetInChildren<Camera>();
    if (!main) main = &GameObject::Create("camera").Add<Camera>();
    return *main;
}

// The camera that woke last is the main one.
void Camera::Awake() {
    Use<Ref<Camera>>() = this;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Rect Camera::View() const {
    // Size 5 and aspect 2 at the origin show x from -10 to 10 and y from -5 to 5; the point (5, 0)
    // is then (0.75, 0.5) in the viewport.
    const Vec2 half{orthographicSize * Aspect(), orthographicSize};
    return {Object().Position() - half, Object().Position() + half};
}

Vec2 Camera::WorldToViewportPoint(Vec2 point) const {
    const Rect view = View();
    return (point - view.min) / view.Size();
}

Vec2 Camera::ScreenToWorldPoint(Vec2 point) const {
    return ViewportToWorldPoint(point / Screen::Size());
}

Vec2 Camera::WorldToScreenPoint(Vec2 point) const {
    return WorldToViewportPoint(point) * Screen::Size();
}

}  // namespace slurpkin
