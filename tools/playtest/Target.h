#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace slurpkin {
class Button;
class ClassInfo;
class GameObject;
}  // namespace slurpkin

namespace slurpkin::playtest {

/// What a script's line points at: `Class`, `Class.field`, `Class.Action(argument)` or `$name`, each optionally with
/// `#n` for the n-th visible match and then `/name` for an object inside it; or a point, `x,y`.
class Target {
public:
    /// Throws `BadScript` for a class that does not exist.
    explicit Target(const std::string& text);

    const std::string& Text() const { return text; }
    /// In screen pixels from the bottom left, if the target is a point.
    std::optional<Vec2> Point() const;
    /// The visible object that it means now, or null.
    GameObject* Find() const;

private:
    std::vector<GameObject*> Matches() const;
    void AddMatches(GameObject& object, std::vector<GameObject*>& matches) const;
    bool IsBound(const Button& button) const;

    std::string text;
    std::optional<Vec2> fromTopLeft;
    std::string objectName;
    const ClassInfo* type = nullptr;
    std::string member;
    std::optional<std::string> argument;
    size_t index = 0;
    std::string inner;
};

/// Switched on, and neither faded nor shrunk to nothing.
bool IsVisible(const GameObject& object);

}  // namespace slurpkin::playtest
