/*
 * Turns targets into pointer input and runs frames so that the game takes notice. A press waits
 * until some point of the target passes a hit test, turning the wheel over a list if needed. The
 * pressed position is kept: moves start from it and the release happens there, so the order is
 * press, moves, release. Bounds are world rectangles, which the main camera turns into screen
 * points before each hit test.
 */
#include "playtest/Finger.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Game.h"
#include "playtest/Script.h"
#include "playtest/Target.h"

namespace slurpkin::playtest {
namespace {

constexpr int kFramesHeld = 3;
// Nothing in the game stands dead still, so "at rest" allows for a bob, a pulse or a balloon's drift.
constexpr float kRestingUnitsPerFrame = 0.03f;
// A tenth of a second at 60 frames a second.
constexpr int kRestingFrames = 6;
constexpr float kNotchesPerFrame = 0.25f;
// Fractions of the target's rectangle to try, the middle first.
constexpr auto kSpots = std::to_array<Vec2>({{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f}});

bool IsOnCanvas(const GameObject& object) {
    return object.GetInParent<Canvas>() != nullptr;
}

// Off the canvas, the first enabled collider decides, then a picture; the object's own rectangle
// is the last resort.
Rect WorldBounds(const GameObject& object) {
    if (IsOnCanvas(object)) return object.WorldRect();
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        if (collider->IsActiveAndEnabled()) return collider->Bounds();
    }
    const SpriteRenderer* picture = object.GetInChildren<SpriteRenderer>();
    return picture != nullptr ? picture->Bounds() : object.WorldRect();
}

bool Reaches(Vec2 point, const GameObject& object) {
    if (!Rect{{0, 0}, Screen::Size()}.Contains(point)) return false;
    const PointerHit hit = EventSystem::HitTest(point);
    // For an object of the world it is enough that the event system finds nothing there. Which
    // collider lies under the point is not compared.
    if (!IsOnCanvas(object)) return hit.object == nullptr;
    if (hit.control == nullptr) return hit.object != nullptr && hit.object->IsWithin(object);
    const GameObject& control = hit.control->Object();
    // Lets a part of a control stand for it: a label inside a button counts as reached when the
    // hit is on that button.
    const bool encloses = object.IsWithin(control) && object.GetInParent<Control>() == hit.control;
    return (control.IsWithin(object) || encloses) && hit.control->IsInteractable();
}

/// Turns the wheel over the list that holds the object. Returns whether there is such a list to turn.
bool ScrollTowards(const GameObject& object) {
    const ScrollView* list = object.GetInParent<ScrollView>();
    if (list == nullptr || list->Object().WorldRect().Contains(object.WorldRect().Center())) return false;
    const Vec2 middle = Finger::CenterOf(list->Object());
    const Vec2 away = Finger::CenterOf(object) - middle;
    Input::MovePointer(middle);
    // Only the sign of the distance counts, so the step is a quarter notch either way. A target
    // 200 to the right in a sideways list gives -0.25, one 200 above the middle in an upright list
    // +0.25.
    Input::TurnWheel({0, std::copysign(kNotchesPerFrame, list->Scrolls(1) ? away.y : -away.x)});
    return true;
}

// Called when no spot could be reached, but it looks at the centre alone and names what is in the
// way there.
std::string Obstacle(const GameObject& object) {
    const PointerHit hit = EventSystem::HitTest(Finger::CenterOf(object));
    if (hit.object == nullptr) return "it off the screen, or nothing to press on it";
    if (hit.control != nullptr && hit.control->Object().IsWithin(object)) return "it not interactable";
    return "it covered by " + hit.object->Path();
}

}  // namespace

Vec2 Finger::CenterOf(const GameObject& object) {
    return Camera::Main().WorldToScreenPoint(WorldBounds(object).Center());
}

std::optional<Vec2> Finger::Reach(const GameObject& object) {
    const Rect bounds = WorldBounds(object);
    for (const Vec2 spot : kSpots) {
        const Vec2 point = Camera::Main().WorldToScreenPoint(bounds.At(spot));
        if (Reaches(point, object)) return point;
    }
    return std::nullopt;
}

Vec2 Finger::AwaitReachable(const Target& target) {
    std::optional<Vec2> point;
    Rect lastBounds;
    int restingFrames = 0;
    game.Await(target.Text() + " ready for a press", [&]() -> std::optional<std::string> {
        const GameObject* object = target.Find();
        if (object == nullptr) return "none visible";
        const Rect bounds = WorldBounds(*object);
        // Comparing both corners makes growing or shrinking in place count as movement too.
        const float moved = std::max(Distance(bounds.min, lastBounds.min), Distance(bounds.max, lastBounds.max));
        lastBounds = bounds;
        // One larger move starts the count anew, so the resting frames must come in a row.
        restingFrames = moved < kRestingUnitsPerFrame ? restingFrames + 1 : 0;
        // Must stay ahead of the test for rest. Behind it, the wheel would turn once and then wait
        // for the list to settle before each further turn.
        if (ScrollTowards(*object)) return "it scrolled out of view";
        if (restingFrames < kRestingFrames) return "it moving";
        point = Reach(*object);
        return point ? std::nullopt : std::optional(Obstacle(*object));
    });
    // `Await` throws if the target never becomes ready, so a point has been set when this line is
    // reached.
    return point.value_or(Vec2{0});
}

void Finger::Tap(const Target& target) {
    Press(target);
    Release();
}

void Finger::Press(const Target& target) {
    // A target that has a point of its own is pressed there at once, with no wait and no hit test.
    const std::optional<Vec2> point = target.Point();
    position = point ? *point : AwaitReachable(target);
    Input::PressPointer(position);
    for (int i = 0; i < kFramesHeld; ++i) game.Frame();
}

void Finger::Move(const Target& target, double seconds) {
    const Vec2 start = position;
    // At least one frame, so a move of 0 seconds still arrives, in a single step.
    const auto frames = std::max(1L, std::lround(seconds * Game::kFramesPerSecond));
    for (long frame = 1; frame <= frames; ++frame) {
        const GameObject* object = target.Find();
        const std::optional<Vec2> end = object != nullptr ? CenterOf(*object) : target.Point();
        // What is being rubbed or washed away may vanish before the finger arrives.
        if (!end && frame == 1) throw Failure(target.Text() + " to move to", "none visible");
        // Measured from the fixed start to where the target is now, so the finger follows a moving
        // target: frame 15 of 60 is a quarter of the way. Once the target has vanished, the finger
        // stays where it was.
        if (end) position = Lerp(start, *end, static_cast<float>(frame) / static_cast<float>(frames));
        Input::MovePointer(position);
        game.Frame();
    }
}

void Finger::Release() {
    Input::ReleasePointer(position);
    game.Frame();
}

}  // namespace slurpkin::playtest
