/*
 * Finds what lies under the pointer and turns its state into calls on controls and world objects.
 * Each `Update` serves the colliders first, then a press or a move, then a release, then the
 * wheel. A press can have two receivers, the nearest control and the nearest one that takes drags,
 * and both are remembered until the drag or the release settles which of them wins. Targets are
 * held as `Ref`, since a callback may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Use.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace slurpkin {
namespace {

/// In canvas units. A finger that wanders less is still tapping.
constexpr float kDragThreshold = 20;

Vec2 ToWorld(Vec2 position) {
    return Camera::Main().ScreenToWorldPoint(position);
}

template <class T>
T* Running(const GameObject& object) {
    // A component that is disabled or inactive counts as absent.
    T* component = object.Get<T>();
    return component != nullptr && component->IsActiveAndEnabled() ? component : nullptr;
}

bool CatchesPoint(const GameObject& object, Vec2 world) {
    const Affine& toWorld = object.WorldTransform();
    // An object scaled to zero has no inverse transform, so it catches nothing.
    if (!std::isnormal(toWorld.Determinant())) return false;
    for (const std::unique_ptr<Component>& component : object.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (widget != nullptr && widget->Enabled() && widget->Catches(toWorld.Inverse().Apply(world))) return true;
    }
    return false;
}

/// Walks the tree in drawing order and keeps the last element that is not behind the best so far.
void FindTopmost(GameObject& object, Vec2 world, SortKey sort, bool clipped, PointerHit& best) {
    if (!object.ActiveSelf()) return;
    // Leaves out the whole branch, including any canvas inside it.
    if (const auto* group = Running<CanvasGroup>(object); group != nullptr && !group->blocksRaycasts) return;
    if (const auto* canvas = Running<Canvas>(object); canvas != nullptr && canvas->SortsItself()) {
        sort = canvas->Sort();
        // A canvas that sorts itself also escapes the masks around it.
        clipped = false;
    }
    clipped = clipped || (Running<RectMask>(object) != nullptr && !object.WorldRect().Contains(world));
    // Equal keys go to the later element, so children beat their parents and later siblings beat
    // earlier ones. The cheap tests come before the search through the widgets.
    if (!clipped && (best.object == nullptr || sort >= best.sort) && CatchesPoint(object, world)) {
        best = {.object = &object, .sort = sort};
    }
    for (GameObject* child : object.Children()) FindTopmost(*child, world, sort, clipped, best);
}

Control* NearestControl(const GameObject* object, bool mustTakeDrags) {
    for (; object != nullptr; object = object->Parent()) {
        auto* control = Running<Control>(*object);
        // Interactability is not asked here. A control that is switched off is still found, and
        // `IfInteractable` then drops the press instead of passing it to a control further out.
        if (control != nullptr && (!mustTakeDrags || control->TakesDrags())) return control;
    }
    return nullptr;
}

Control* IfInteractable(Control* control) {
    return control != nullptr && control->IsInteractable() ? control : nullptr;
}

template <class Call>
void Tell(const Ref<Control>& target, Call call) {
    if (Control* control = target.Get()) Guarded(typeid(*control), [&] { call(*control); });
}

void Tell(const Ref<GameObject>& target, void (Component::*callback)()) {
    if (target && target->ActiveInHierarchy()) Notify(*target, callback);
}

GameObject* ColliderObjectAt(const PointerEvent& event) {
    const Collider* collider = Physics::OverlapPoint(event.world);
    // The interface is only searched once a collider has been found.
    if (collider == nullptr || EventSystem::HitTest(event.position).sort.layer == SortingLayer::Overlay) return nullptr;
    return &collider->Object();
}

}  // namespace

PointerHit EventSystem::HitTest(Vec2 position) {
    PointerHit hit;
    FindTopmost(Use<Scene>().Root(), ToWorld(position), {}, false, hit);
    hit.control = NearestControl(hit.object, false);
    return hit;
}

bool EventSystem::IsPointerOverUI() {
    return HitTest(Input::PointerPosition()).object != nullptr;
}

void EventSystem::Update() {
    const Vec2 position = Input::PointerPosition();
    // Stored before the early return, so that the first delta of a press does not include the way
    // the pointer travelled while idle.
    const Vec2 delta = position - std::exchange(lastPosition, position);
    const Vec2 notches = Input::Wheel();
    if (!Input::PointerHeld() && !Input::PointerReleased() && notches == Vec2{0}) return;

    const PointerEvent event{position, delta, ToWorld(position)};
    // The world first: a click may close the panel that its objects need to find above them.
    UpdateWorld(event);

    if (Input::PointerPressed()) {
        Press(event);
    } else if (event.delta != Vec2{0}) {
        Move(event);
    }
    if (Input::PointerReleased()) Release(event);
    if (notches != Vec2{0}) {
        // The wheel goes to a control that takes drags, so turning it over a button reaches the
        // scrollable control around it.
        Control* target = IfInteractable(NearestControl(HitTest(position).object, true));
        Tell(target, [&](Control& control) { control.OnWheel(notches); });
    }
}

void EventSystem::Press(const PointerEvent& event) {
    const PointerHit hit = HitTest(event.position);
    // Kept for `Move`, which measures from here and begins the drag at this point rather than
    // where the threshold was passed.
    pressEvent = {event.position, Vec2{0}, event.world};
    pressed = IfInteractable(hit.control);
    dragged = IfInteractable(NearestControl(hit.object, true));
    const auto press = [&](Control& control) { control.OnPointerDown(pressEvent); };
    // A control that is both pressed and dragged is told only once.
    if (dragged != pressed) Tell(dragged, press);
    Tell(pressed, press);
}

void EventSystem::Move(const PointerEvent& event) {
    if (!dragged || !dragged->IsActiveAndEnabled()) return;
    if (!dragging) {
        // On a screen 960 pixels high, 20 canvas units are 10 pixels. The distance is taken
        // straight from the press, so jitter does not add up.
        if (Distance(pressEvent.position, event.position) < kDragThreshold * Screen::Size().y / kCanvasHeight) return;
        dragging = true;
        // The pressed control is let go before the drag begins, and with `pressed` empty the
        // release cannot click.
        EndPress();
        Tell(dragged, [&](Control& control) { control.OnBeginDrag(pressEvent); });
    }
    Tell(dragged, [&](Control& control) { control.OnDrag(event); });
}

void EventSystem::EndPress() {
    // When both are the same control, its `OnPointerUp` is left to `Release`, so that it comes
    // once and after the drag.
    if (pressed != dragged) Tell(std::exchange(pressed, nullptr), [](Control& control) { control.OnPointerUp(); });
    pressed = nullptr;
}

void EventSystem::Release(const PointerEvent& event) {
    // Settled first, because `EndPress` clears `pressed` and the callbacks may change what is
    // under the pointer. A click needs the release to land on the pressed control while it is
    // still interactable.
    const Ref<Control> clicked = pressed.Get() == IfInteractable(HitTest(event.position).control) ? pressed : nullptr;
    EndPress();
    if (std::exchange(dragging, false)) Tell(dragged, [](Control& control) { control.OnEndDrag(); });
    Tell(std::exchange(dragged, nullptr), [](Control& control) { control.OnPointerUp(); });
    Tell(clicked, [](Control& control) { control.OnPointerClick(); });
}

void EventSystem::UpdateWorld(const PointerEvent& event) {
    const Ref<GameObject> under = ColliderObjectAt(event);

    if (Input::PointerPressed()) {
        pressedInWorld = under;
        Tell(pressedInWorld, &Component::OnMouseDown);
    } else if (Input::PointerHeld()) {
        // Goes to the object that was pressed, even when the pointer has since left it.
        Tell(pressedInWorld, &Component::OnMouseDrag);
    } else if (Input::PointerReleased()) {
        const Ref<GameObject> released = std::exchange(pressedInWorld, nullptr);
        // Sent before `OnMouseUp`, and only when the pointer is still over the pressed object.
        if (released == under) Tell(released, &Component::OnMouseUpAsButton);
        Tell(released, &Component::OnMouseUp);
    }
    // A finger that is lifted has left what it was on; a mouse is treated alike.
    const Ref<GameObject> hovered = Input::PointerHeld() ? under : nullptr;
    // Sliding from one collider to another sends the exit to the first, which still keeps
    // receiving the drag if it was pressed.
    if (hoveredInWorld != hovered) Tell(std::exchange(hoveredInWorld, hovered), &Component::OnMouseExit);
}

}  // namespace slurpkin
