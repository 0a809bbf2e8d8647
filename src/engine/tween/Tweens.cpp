/*
 * Keeps the running tweens in one list and steps them once per `Advance`. The static starters wrap
 * a getter and a setter into a `begin` function, which reads the starting value only when the
 * tween takes its first real step. Cancelling merely marks a tween; the end of `Advance` is where
 * ended ones are destroyed, so a returned reference must not be kept beyond that.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Faults.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Use.h"

namespace slurpkin {
namespace {

/// A Catmull-Rom curve that gives each stretch between two points the same time.
Vec2 PointOnSpline(const std::vector<Vec2>& points, float progress) {
    // Needs two points or more, or the clamp below would get an upper bound under its lower one;
    // `MoveSpline` checks this.
    const int last = static_cast<int>(points.size()) - 1;
    const float position = progress * static_cast<float>(last);
    // With four points, progress 0.5 is position 1.5: stretch 1, halfway along. Progress 1 is
    // position 3, held in stretch 2 with t at 1, which lands on the last point. An ease that
    // overshoots extends the outer stretches.
    const int stretch = std::clamp(static_cast<int>(position), 0, last - 1);
    // Beyond either end the outermost point repeats, so the curve needs no extra points there.
    const auto point = [&](int offset) { return points[static_cast<size_t>(std::clamp(stretch + offset, 0, last))]; };

    const float t = position - static_cast<float>(stretch);
    const Vec2 leaving = (point(1) - point(-1)) * 0.5f;
    const Vec2 arriving = (point(2) - point(0)) * 0.5f;
    const Vec2 chord = point(1) - point(0);
    return point(0) +
           t * (leaving + t * (3.0f * chord - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * chord)));
}

}  // namespace

Tween& Tweens::Start(GameObject& object, float seconds, std::function<Tween::Apply()> begin) {
    return *Use<Tweens>().tweens.emplace_back(std::make_unique<Tween>(object, seconds, std::move(begin)));
}

template <class T>
Tween& Tweens::Property(GameObject& object, T (GameObject::*get)() const, void (GameObject::*set)(T), T to,
                        float seconds) {
    // The plain reference to the object is usable here because `Tween::Advance` checks its own
    // `Ref` before it calls `begin` or the function that `begin` returns.
    return Start(object, seconds, [&object, get, set, to] {
        // At exactly 1 the target itself is set, so that rounding in `Lerp` cannot leave the
        // object slightly off.
        return [&object, set, from = (object.*get)(), to](float t) { (object.*set)(t == 1 ? to : Lerp(from, to, t)); };
    });
}

Tween& Tweens::Move(GameObject& object, Vec2 to, float seconds) {
    return Property(object, &GameObject::Position, &GameObject::SetPosition, to, seconds);
}

Tween& Tweens::MoveLocal(GameObject& object, Vec2 to, float seconds) {
    return Property(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to, seconds);
}

Tween& Tweens::MoveAnchored(GameObject& object, Vec2 to, float seconds) {
    return Property(object, &GameObject::AnchoredPosition, &GameObject::SetAnchoredPosition, to, seconds);
}

Tween& Tweens::MoveSpline(GameObject& object, std::vector<Vec2> points, float seconds) {
    if (points.size() < 2) throw std::invalid_argument("a spline needs two points or more");
    return Value(object, 0, 1, seconds,
                 [&object, points = std::move(points)](float t) { object.SetPosition(PointOnSpline(points, t)); });
}

Tween& Tweens::Scale(GameObject& object, Vec2 to, float seconds) {
    return Property<Vec2>(object, &GameObject::LocalScale, &GameObject::SetLocalScale, to, seconds);
}

Tween& Tweens::Scale(GameObject& object, float to, float seconds) {
    return Scale(object, Vec2{to}, seconds);
}

Tween& Tweens::Rotate(GameObject& object, float toDegrees, float seconds) {
    return Property(object, &GameObject::LocalRotation, &GameObject::SetLocalRotation, toDegrees, seconds);
}

Tween& Tweens::Alpha(GameObject& object, float to, float seconds) {
    return Start(object, seconds, [&object, to] {
        // Clamped because eases that overshoot would push the alpha out of its range.
        return [&object, from = object.alpha, to](float t) { object.alpha = Clamp01(Lerp(from, to, t)); };
    });
}

Tween& Tweens::Value(GameObject& object, float from, float to, float seconds, std::function<void(float)> set) {
    return Start(object, seconds, [from, to, set = std::move(set)] {
        return [from, to, set](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}

void Tweens::Cancel(const GameObject& object) {
    // Nothing is erased here, so a callback may cancel tweens while `Advance` is walking the list.
    for (const std::unique_ptr<Tween>& tween : Use<Tweens>().tweens) {
        if (tween->object.Get() == &object) tween->Cancel();
    }
}

bool Tweens::IsTweening(const GameObject& object) {
    return std::ranges::any_of(Use<Tweens>().tweens,
                               [&](const auto& tween) { return !tween->ended && tween->object.Get() == &object; });
}

void Tweens::Advance() {
    // By index: a callback may start further tweens, which take their first step in the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Refers to the tween rather than to its slot: a callback that starts a tween can make the
        // vector move its slots, but the tween stays where it is.
        Tween& tween = *tweens[i];
        try {
            tween.Advance();
        } catch (const std::exception& error) {
            // A tween that throws ends at once, so it does not fail again each frame, and the
            // others still get their step.
            tween.Cancel();
            ReportFault(typeid(Tween), error);
        }
    }
    std::erase_if(tweens, [](const std::unique_ptr<Tween>& tween) { return tween->ended; });
}

}  // namespace slurpkin
