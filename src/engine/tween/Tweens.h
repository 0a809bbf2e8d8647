#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace slurpkin {

/// Starts and advances tweens: `Tweens::Scale(icon, 1, 0.2f).SetEase(Ease::OutBack).OnComplete(...)`. They are linear
/// and run on game time unless told otherwise.
class Tweens {
public:
    /// To a position in the world.
    static Tween& Move(GameObject& object, Vec2 to, float seconds);
    static Tween& MoveLocal(GameObject& object, Vec2 to, float seconds);
    static Tween& MoveAnchored(GameObject& object, Vec2 to, float seconds);
    /// Along a smooth curve through all the points, which are positions in the world.
    static Tween& MoveSpline(GameObject& object, std::vector<Vec2> points, float seconds);
    static Tween& Scale(GameObject& object, Vec2 to, float seconds);
    static Tween& Scale(GameObject& object, float to, float seconds);
    /// To a local angle, which may be many turns away.
    static Tween& Rotate(GameObject& object, float toDegrees, float seconds);
    static Tween& Alpha(GameObject& object, float to, float seconds);
    static Tween& Value(GameObject& object, float from, float to, float seconds, std::function<void(float)> set);

    /// Cancels the tweens of this object, not those of its children.
    static void Cancel(const GameObject& object);
    static bool IsTweening(const GameObject& object);

    void Advance();

private:
    static Tween& Start(GameObject& object, float seconds, std::function<Tween::Apply()> begin);
    template <class T>
    static Tween& Property(GameObject& object, T (GameObject::*get)() const, void (GameObject::*set)(T), T to,
                           float seconds);

    std::vector<std::unique_ptr<Tween>> tweens;
};

}  // namespace slurpkin
