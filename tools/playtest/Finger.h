#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace slurpkin {
class GameObject;
}

namespace slurpkin::playtest {

class Game;
class Target;

/// Touches the screen as a player would: only through the pointer, and only what can be reached.
class Finger {
public:
    explicit Finger(Game& game) : game(game) {}

    void Tap(const Target& target);
    /// Waits until the target is visible, at rest, interactable and uncovered, scrolling to it if need be.
    void Press(const Target& target);
    void Move(const Target& target, double seconds);
    void Release();

    /// The middle of what an object shows, in screen pixels.
    static Vec2 CenterOf(const GameObject& object);
    /// A point on the screen where a press reaches the object, if there is one.
    static std::optional<Vec2> Reach(const GameObject& object);

private:
    Vec2 AwaitReachable(const Target& target);

    Game& game;
    Vec2 position{0};
};

}  // namespace slurpkin::playtest
