/*
 * Converts data nodes into field values and resolves `$` references to objects. A reference is
 * stripped of its `$`, its first name is looked up from the context's object outwards, and further
 * names are looked up below what was found. The search does not climb past the context's `root`.
 * What cannot be resolved fails on the node, so callers get an object or an exception.
 */
#include "engine/scene/Decode.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/scene/Faults.h"

namespace slurpkin {
namespace {

// The result is a view without the `$`, good only as long as the node's text.
std::string_view ReferenceText(const DataNode& node, const DecodeContext& context) {
    const std::string_view text = node.AsText();
    if (!text.starts_with('$')) node.Fail(fmt::format("expected a reference such as $name, found '{}'", text));
    if (context.object == nullptr) node.Fail("only a template can refer to objects");
    return text.substr(1);
}

GameObject* Outward(const GameObject& scope, const DecodeContext& context) {
    // Null at the root ends the loops that climb with this.
    return &scope == context.root ? nullptr : scope.Parent();
}

GameObject* FindNearest(std::string_view name, const DecodeContext& context) {
    if (name == "self") return context.object;
    if (name == "parent") return Outward(*context.object, context);
    // Each round tries the scope's own name and then everything below it before going one level
    // out, so the nearest surroundings win over an object of the same name further away.
    for (GameObject* scope = context.object; scope != nullptr; scope = Outward(*scope, context)) {
        if (GameObject* found = scope->name == name ? scope : scope->Find(name)) return found;
    }
    return nullptr;
}

GameObject* FindPath(std::string_view path, const DecodeContext& context) {
    // Splits at the last slash: `A/B/C` first resolves `A/B`, which first resolves `A`. Only `A`
    // is searched for outwards, and only there do `self` and `parent` have their special meaning.
    // `B` and `C` may lie at any depth below the object before them.
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return FindNearest(path, context);
    const GameObject* outer = FindPath(path.substr(0, slash), context);
    return outer != nullptr ? outer->Find(path.substr(slash + 1)) : nullptr;
}

std::vector<GameObject*> AllNamed(GameObject& scope, std::string_view name) {
    std::vector<GameObject*> found;
    scope.ForEachInTree([&](GameObject& object) {
        // The scope itself is left out, unlike in `FindNearest`, which also accepts the scope.
        if (&object != &scope && object.name == name) found.push_back(&object);
    });
    return found;
}

}  // namespace

// The plain overloads leave conversion to the node and ignore the context, as their values refer
// to no object.
void Decode(const DataNode& node, bool& value, const DecodeContext& /*context*/) {
    value = node.AsBool();
}

void Decode(const DataNode& node, int& value, const DecodeContext& /*context*/) {
    value = node.AsInt();
}

void Decode(const DataNode& node, float& value, const DecodeContext& /*context*/) {
    value = node.AsFloat();
}

void Decode(const DataNode& node, std::string& value, const DecodeContext& /*context*/) {
    value = node.AsText();
}

void Decode(const DataNode& node, Vec2& value, const DecodeContext& /*context*/) {
    value = node.AsVec2();
}

void Decode(const DataNode& node, Color& value, const DecodeContext& /*context*/) {
    value = node.AsColor();
}

void Decode(const DataNode& node, Ease& value, const DecodeContext& /*context*/) {
    value = node.AsEase();
}

void Decode(const DataNode& node, DataNode& value, const DecodeContext& /*context*/) {
    value = node;
}

GameObject& ResolveObject(const DataNode& node, const DecodeContext& context) {
    GameObject* found = FindPath(ReferenceText(node, context), context);
    if (found == nullptr) node.Fail(fmt::format("{} names no object", node.text));
    return *found;
}

std::vector<GameObject*> ResolveObjects(const DataNode& node, const DecodeContext& context) {
    std::string_view path = ReferenceText(node, context);
    if (!path.ends_with('*')) node.Fail("expected a list, or $name* for all objects of that name");
    // `$Panel/Slot*` is `Panel/Slot` by now: the part before the slash gives the scope, and `Slot`
    // is the name to collect.
    path.remove_suffix(1);

    const size_t slash = path.rfind('/');
    const bool anywhere = slash == std::string_view::npos;
    const std::string_view name = anywhere ? path : path.substr(slash + 1);
    GameObject* scope = anywhere ? context.object : FindPath(path.substr(0, slash), context);
    // A bare name widens the scope until some subtree has a match, and takes all matches of that
    // subtree only. With a path there is a single round, in the scope that the path names.
    for (; scope != nullptr; scope = anywhere ? Outward(*scope, context) : nullptr) {
        if (std::vector<GameObject*> found = AllNamed(*scope, name); !found.empty()) return found;
    }
    node.Fail(fmt::format("{} names no object", node.text));
}

void FailMissingComponent(const DataNode& node, const std::type_info& component) {
    node.Fail(fmt::format("{} has no {}", node.text, ReadableName(component)));
}

int DecodeEnum(const DataNode& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.AsText());
    // The position in the list is the enum's value, so the names must be in order of value,
    // without gaps from 0.
    if (found != names.end()) return static_cast<int>(found - names.begin());
    const bool isNumber = !node.text.empty() && std::isdigit(static_cast<unsigned char>(node.text[0])) != 0;
    // A number has to start with a digit, which rules out negative ones before the cast to
    // unsigned. With three names, `2` is accepted and `3` fails.
    if (isNumber && static_cast<size_t>(node.AsInt()) < names.size()) return node.AsInt();
    node.Fail(fmt::format("'{}' is none of: {}", node.text, fmt::join(names, ", ")));
}

void RequireCount(const DataNode& node, size_t found, size_t wanted) {
    if (found != wanted) node.Fail(fmt::format("expected {} entries, found {}", wanted, found));
}

}  // namespace slurpkin
