/*
 * Builds a tree of game objects from a template in two passes. Fill walks the nodes, creating each
 * object with its labels, place and components, and AddComponent notes every component beside the
 * node that describes it. BuildAsleep then reads the fields of the noted components, when all
 * objects are there to be referred to. The top object stays inactive throughout, and Build sets
 * its final state as the last step.
 */
#include "engine/assets/TemplateBuilder.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/core.h>

#include "engine/scene/Decode.h"

namespace slurpkin {
namespace {

// Fill takes any key outside this list for a component's name, so a new object key must be added
// here as well as to the code that reads it.
constexpr auto kObjectKeys =
    std::to_array<std::string_view>({"name", "active", "at", "size", "anchor", "pivot", "margins", "scale", "rotation",
                                     "alpha", "layer", "tag", "slot", "children"});

struct NamedAnchor {
    std::string_view name;
    std::array<float, 4> span;
};

// Each span is min x, min y, max x, max y as shares of the parent, with y pointing up. Equal min
// and max on an axis pin the object there; different ones stretch it.
constexpr auto kAnchors = std::to_array<NamedAnchor>({
    {"center", {0.5, 0.5, 0.5, 0.5}},
    {"top", {0.5, 1, 0.5, 1}},
    {"bottom", {0.5, 0, 0.5, 0}},
    {"left", {0, 0.5, 0, 0.5}},
    {"right", {1, 0.5, 1, 0.5}},
    {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},
    {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},
    {"stretch-x", {0, 0.5, 1, 0.5}},
    {"stretch-y", {0.5, 0, 0.5, 1}},
    {"stretch-top", {0, 1, 1, 1}},
    {"stretch-bottom", {0, 0, 1, 0}},
    {"stretch-left", {0, 0, 0, 1}},
    {"stretch-right", {1, 0, 1, 1}},
});

Rect ReadAnchors(const DataNode& node) {
    // Two numbers are a point, used for both corners: [0.5, 1] gives the same anchors as "top".
    if (node.IsList() && node.children.size() == 2) return {node.AsVec2(), node.AsVec2()};
    std::array<float, 4> span{};
    if (node.IsList()) {
        Decode(node, span, {});
    } else {
        const auto* named = std::ranges::find(kAnchors, node.AsText(), &NamedAnchor::name);
        if (named == kAnchors.end()) node.Fail(fmt::format("'{}' is not an anchor", node.text));
        span = named->span;
    }
    return {{span[0], span[1]}, {span[2], span[3]}};
}

/// Margins (left, top, right, bottom, or one for all) act on the axes along which the object stretches.
void ApplyMargins(GameObject& object, const DataNode& node) {
    std::array<float, 4> margins{};
    if (node.IsText()) {
        margins.fill(node.AsFloat());
    } else {
        Decode(node, margins, {});
    }
    const auto [left, top, right, bottom] = margins;
    // Right and top are negated because offsets grow to the right and upwards. Margins of [10, 20,
    // 30, 40] give min (10, 40) and max (-30, -20); under "stretch-x" only the x values, 10 and
    // -30, are applied.
    const Rect inset{{left, bottom}, {-right, -top}};
    Rect offsets = object.Offsets();
    for (const int axis : {0, 1}) {
        if (object.Anchors().Size()[axis] == 0) continue;
        offsets.min[axis] = inset.min[axis];
        offsets.max[axis] = inset.max[axis];
    }
    object.SetOffsets(offsets);
}

// A key written without a value counts as not given, so the object keeps what it had.
const DataNode* Given(const DataNode& node, std::string_view key) {
    const DataNode* value = node.Find(key);
    return value != nullptr && !value->IsNull() ? value : nullptr;
}

// The order matters: margins need the final anchors to know which axes stretch, and they come
// after `at` and `size` so that on those axes they win.
void ReadPlace(GameObject& object, const DataNode& node) {
    if (const DataNode* value = Given(node, "anchor")) object.SetAnchors(ReadAnchors(*value));
    if (const DataNode* value = Given(node, "pivot")) object.SetPivot(ReadAnchors(*value).Center());
    if (const DataNode* value = Given(node, "at")) object.SetAnchoredPosition(value->AsVec2());
    if (const DataNode* value = Given(node, "size")) object.SetSizeDelta(value->AsVec2());
    if (const DataNode* value = Given(node, "margins")) ApplyMargins(object, *value);
    if (const DataNode* value = Given(node, "scale")) object.SetLocalScale(value->AsVec2());
    if (const DataNode* value = Given(node, "rotation")) object.SetLocalRotation(value->AsFloat());
}

void ReadLabels(GameObject& object, const DataNode& node) {
    if (const DataNode* value = Given(node, "name")) object.name = value->AsText();
    if (const DataNode* value = Given(node, "tag")) object.tag = value->AsText();
    if (const DataNode* value = Given(node, "layer")) object.layer = value->AsInt();
    if (const DataNode* value = Given(node, "alpha")) object.alpha = value->AsFloat();
}

bool IsOn(const DataNode& node, std::string_view key) {
    const DataNode* value = Given(node, key);
    return value == nullptr || value->AsBool();
}

}  // namespace

GameObject& TemplateBuilder::BuildAsleep(const std::shared_ptr<const DataNode>& node, GameObject* parent) {
    GameObject& top = GameObject::Create("", parent);
    // Switched off before anything is added, so that components and active children cannot wake
    // while their fields are still unset.
    top.SetActive(false);
    try {
        Fill(top, node);
        for (const Built& built : components) {
            built.type->Read(*built.node, built.type->cast(built.component), {&built.component->Object(), &top});
        }
    } catch (...) {
        // Takes down the whole half-built tree, as every object made here hangs below the top one.
        top.Destroy();
        throw;
    }
    return top;
}

GameObject& TemplateBuilder::Build(const std::shared_ptr<const DataNode>& node, GameObject* parent) {
    GameObject& top = BuildAsleep(node, parent);
    top.SetActive(IsOn(*node, "active"));
    return top;
}

void TemplateBuilder::Fill(GameObject& object, const std::shared_ptr<const DataNode>& node) {
    object.source = node;
    ReadLabels(object, *node);
    ReadPlace(object, *node);
    for (const DataNode& entry : node->Entries()) {
        if (std::ranges::find(kObjectKeys, entry.key) == kObjectKeys.end()) AddComponent(object, entry);
    }
    const DataNode* children = node->Find("children");
    if (children == nullptr) return;
    for (const DataNode& childNode : children->Items()) {
        GameObject& child = GameObject::Create("", &object);
        child.SetActive(IsOn(childNode, "active"));
        // This pointer shares ownership of the whole template but points at the child's node. Any
        // object's `source` therefore keeps the full tree in memory, and AssetStore::DropUnused
        // will not forget a cached template while such an object holds it.
        Fill(child, {node, &childNode});
    }
}

void TemplateBuilder::AddComponent(GameObject& object, const DataNode& node) {
    const ClassInfo* type = ClassInfo::Find(node.key);
    // Misspelt object keys end up here too, hence the wording. A class without `create` cannot be
    // made from a template.
    if (type == nullptr || type->create == nullptr) node.Fail(fmt::format("unknown component or key '{}'", node.key));
    Component& component = object.Add(std::unique_ptr<Component>(type->create()));
    component.SetEnabled(IsOn(node, "enabled"));
    // The object owns the component; these plain pointers serve the second pass, and the node
    // stays alive through the `source` of its object.
    components.push_back({&component, type, &node});
}

}  // namespace slurpkin
