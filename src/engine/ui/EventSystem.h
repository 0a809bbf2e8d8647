#pragma once

#include "engine/render/SortKey.h"
#include "engine/ui/Control.h"

namespace slurpkin {

/// What a press at some point would land on.
struct PointerHit {
    /// The topmost interface element there, or null.
    GameObject* object = nullptr;
    /// The control that would get the press, interactable or not; null when the element only blocks.
    Control* control = nullptr;
    SortKey sort;
};

/// Hands the pointer, once a frame, to the interface and to the world's colliders. It goes by the scene, not by what
/// was drawn, so it also works without a window.
///
/// Colliders get the pointer even under the interface; an object that minds asks `IsPointerOverUI`. Only the overlay
/// layer hides the world.
class EventSystem {
public:
    /// `position` is in screen pixels.
    static PointerHit HitTest(Vec2 position);
    static bool IsPointerOverUI();

private:
    friend class Engine;

    void Update();
    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event);
    void EndPress();
    void UpdateWorld(const PointerEvent& event);

    Vec2 lastPosition{0};
    PointerEvent pressEvent;
    Ref<Control> pressed;
    /// The control that gets the drag, once there is one.
    Ref<Control> dragged;
    bool dragging = false;

    Ref<GameObject> pressedInWorld;
    Ref<GameObject> hoveredInWorld;
};

}  // namespace slurpkin
