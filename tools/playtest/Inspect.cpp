/*
 * Puts the current scene into words: the class names of its panels, and an indented tree of its
 * visible objects. The tree is walked depth first from the root's children, each object listing
 * its components on its own line, with more detail for texts and buttons.
 */
#include "playtest/Inspect.h"

#include <fmt/core.h>

#include "core/panels/Panel.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Use.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playtest/Finger.h"
#include "playtest/Target.h"

namespace slurpkin::playtest {
namespace {

std::string Describe(const Component& component) {
    std::string name = ReadableName(typeid(component));
    if (const auto* text = dynamic_cast<const Text*>(&component)) return fmt::format("\"{}\"", text->GetText());
    if (const auto* button = dynamic_cast<const Button*>(&component)) {
        const Vec2 center = Finger::CenterOf(button->Object());
        // The height is counted down from the top of the screen: a centre at y 1800 on a screen
        // 1920 high prints as 120.
        return fmt::format("{}({} at {:.0f},{:.0f}{})", name, button->onClick.Text(), center.x,
                           Screen::Size().y - center.y, button->IsInteractable() ? "" : ", off");
    }
    return name;
}

void Describe(const GameObject& object, size_t depth, std::string& out) {
    // Returning here leaves out the whole branch, since the children are visited only from below.
    if (!IsVisible(object)) return;
    out += std::string(depth * 2, ' ') + object.name + ":";
    for (const std::unique_ptr<Component>& component : object.Components()) out += " " + Describe(*component);
    out += '\n';
    for (const GameObject* child : object.Children()) Describe(*child, depth + 1, out);
}

}  // namespace

std::vector<std::string> OpenPanels() {
    std::vector<std::string> names;
    for (const Panel* panel : Use<Scene>().FindAll<Panel>()) names.push_back(ReadableName(typeid(*panel)));
    return names;
}

std::string DescribeTree() {
    std::string out;
    for (const GameObject* top : Use<Scene>().Root().Children()) Describe(*top, 0, out);
    return out;
}

}  // namespace slurpkin::playtest
