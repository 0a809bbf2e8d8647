/*
 * Turns a script's notation for something on the screen into a test on the scene tree, and finds
 * the objects that pass it. The constructor parses the text once and checks it against the class
 * information, without looking at the scene. Each search then walks the tree afresh, filters out
 * what is hidden, picks by number and steps down the inner path, so the same target can give
 * another object, or null, as the game moves on.
 */
#include "playtest/Target.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Use.h"
#include "engine/ui/Button.h"
#include "playtest/Script.h"

namespace slurpkin::playtest {
namespace {

constexpr float kFaintestVisible = 0.01f;

/// Removes the first `separator` and what follows it from `text`, and returns what followed.
std::optional<std::string> CutAt(std::string& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) return std::nullopt;
    std::string tail = text.substr(at + 1);
    text.erase(at);
    return tail;
}

}  // namespace

// A scale of zero on one axis makes the determinant 0, while a mirrored object has a negative one
// and still counts as visible.
bool IsVisible(const GameObject& object) {
    return object.ActiveInHierarchy() && object.WorldAlpha() > kFaintestVisible &&
           object.WorldTransform().Determinant() != 0;
}

Target::Target(const std::string& text) : text(text) {
    // The order of the cuts matters: `Shop.Buy(gem)#2/Icon` loses `Icon`, then `2`, then `gem`,
    // then `Buy`, which leaves `Shop`. Cutting the argument before the member lets an argument
    // contain a dot, but a comma anywhere makes the text a point.
    std::string rest = text;
    if (const std::optional<std::string> y = CutAt(rest, ',')) {
        fromTopLeft = Vec2(Word{rest}.AsNumber(), Word{*y}.AsNumber());
        return;
    }
    inner = CutAt(rest, '/').value_or("");
    // Counts from 0, so `#2` is the third match and no number means the first.
    index = static_cast<size_t>(Word{CutAt(rest, '#').value_or("0")}.AsNumber());
    if (rest.starts_with('$')) {
        objectName = rest.substr(1);
        return;
    }
    // `Buy()` leaves an empty argument, which has to match exactly, while a plain `Buy` leaves
    // none and accepts whatever the button passes.
    argument = CutAt(rest, '(');
    if (argument) CutAt(*argument, ')');
    member = CutAt(rest, '.').value_or("");
    type = ClassInfo::Find(rest);
    if (type == nullptr) throw BadScript(fmt::format("there is no component '{}'", rest));
    // A mistyped member would otherwise let `gone` pass for ever.
    if (!member.empty() && type->FindAction(member) == nullptr && type->FindField(member, nullptr).info == nullptr) {
        throw BadScript(fmt::format("{} has no field or action '{}'", rest, member));
    }
}

std::optional<Vec2> Target::Point() const {
    if (!fromTopLeft) return std::nullopt;
    return Vec2{fromTopLeft->x, Screen::Size().y - fromTopLeft->y};
}

GameObject* Target::Find() const {
    const std::vector<GameObject*> matches = Matches();
    GameObject* found = index < matches.size() ? matches[index] : nullptr;
    for (std::string path = inner; found != nullptr && !path.empty();) {
        std::string further = CutAt(path, '/').value_or("");
        found = found->Find(path);
        path = std::move(further);
    }
    return found != nullptr && IsVisible(*found) ? found : nullptr;
}

std::vector<GameObject*> Target::Matches() const {
    std::vector<GameObject*> matches;
    if (!fromTopLeft) AddMatches(Use<Scene>().Root(), matches);
    // Done before the index is applied, so that `#n` counts visible objects only.
    std::erase_if(matches, [](const GameObject* object) { return object == nullptr || !IsVisible(*object); });
    return matches;
}

void Target::AddMatches(GameObject& object, std::vector<GameObject*>& matches) const {
    // Nothing below a switched-off object can be visible, so the whole branch is skipped.
    if (!object.ActiveSelf()) return;
    if (type == nullptr) {
        if (object.name == objectName) matches.push_back(&object);
    } else if (type->FindAction(member) != nullptr) {
        // An action is matched by the buttons that call it, not by the component that has it.
        const Button* button = object.Get<Button>();
        if (button != nullptr && IsBound(*button)) matches.push_back(&object);
    } else {
        for (const std::unique_ptr<Component>& component : object.Components()) {
            void* instance = type->cast(component.get());
            if (instance == nullptr) continue;
            const ClassInfo::BoundField field = type->FindField(member, instance);
            // Without a member the object carrying the component matches, otherwise whatever the
            // field points at. Duplicates stay, and each takes a number.
            std::ranges::copy(member.empty() ? std::vector{&object} : field.info->Targets(field.instance),
                              std::back_inserter(matches));
        }
    }
    for (GameObject* child : object.Children()) AddMatches(*child, matches);
}

bool Target::IsBound(const Button& button) const {
    for (const Action* action : {&button.onClick, &button.onPress}) {
        for (const Action::Call& call : action->Calls()) {
            if (call.action->name != member || (argument && *argument != call.argument.text)) continue;
            // Other classes may have an action of the same name, so the call's receiver must be of
            // this type too.
            if (type->cast(action->TargetOf(call)) != nullptr) return true;
        }
    }
    return false;
}

}  // namespace slurpkin::playtest
