/*
 * Expands templates and tables, working on copies of the store's files, into trees in which
 * inheritance, repetition and inclusion are already carried out. Instance fills in a template's
 * parameters and included tables, then Object and Override lay an object's own entries over the
 * template it uses. Children and edits lead back into Object and Override, so the work recurses
 * through nested templates. Nested templates and tables share one `depth` count, which ends
 * circular references.
 */
#include "engine/assets/TemplateExpander.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/AssetStore.h"

namespace slurpkin {
namespace {

constexpr int kDeepestNesting = 32;

DataNode* FindEntry(DataNode& map, std::string_view key) {
    return const_cast<DataNode*>(map.Find(key));
}

// Works out the index from the entry's address, so Find has to return an element of `children`
// itself.
std::optional<DataNode> Take(DataNode& map, std::string_view key) {
    DataNode* entry = FindEntry(map, key);
    if (entry == nullptr) return std::nullopt;
    DataNode taken = std::move(*entry);
    map.children.erase(map.children.begin() + (entry - map.children.data()));
    return taken;
}

/// A new value that counts as written where `place` was.
DataNode Made(const DataNode& place, DataNode::Kind kind, std::string key, std::string text = "") {
    return {kind, std::move(key), std::move(text), {}, place.file, place.line};
}

/// Puts the parameters' values in place of `<name>`, as whole values or inside texts.
void Substitute(DataNode& node, const DataNode& parameters) {
    for (DataNode& child : node.children) Substitute(child, parameters);
    if (!node.IsText() || node.text.find('<') == std::string::npos) return;

    for (const DataNode& parameter : parameters.Entries()) {
        const std::string marker = "<" + parameter.key + ">";
        if (node.text == marker) {
            // The whole value is taken over, so a list or map can be passed as a parameter. Only
            // the key stays, since the node still fills the same entry of its parent.
            std::string key = std::move(node.key);
            node = parameter;
            node.key = std::move(key);
            return;
        }
        // Stepping over the inserted text keeps a value that contains its own marker from being
        // replaced forever. With `n` = 12, "a<n>b" matches at 1 and becomes "a12b", and the search
        // goes on at 3.
        for (size_t at = 0; (at = node.text.find(marker, at)) != std::string::npos; at += parameter.text.size()) {
            node.text.replace(at, marker.size(), parameter.text);
        }
    }
}

/// Maps merge; anything else replaces. An empty value changes nothing.
void Merge(DataNode& map, const DataNode& entry) {
    map.kind = DataNode::Kind::Map;
    // A missing key is added even when its value is null; null leaves only an existing entry as it
    // was.
    DataNode* existing = FindEntry(map, entry.key);
    if (existing == nullptr) {
        map.children.push_back(entry);
    } else if (existing->IsMap() && entry.IsMap()) {
        for (const DataNode& inner : entry.children) Merge(*existing, inner);
    } else if (!entry.IsNull()) {
        *existing = entry;
    }
}

DataNode& ChildList(DataNode& object) {
    if (object.Find("children") == nullptr) Merge(object, Made(object, DataNode::Kind::List, "children"));
    return *FindEntry(object, "children");
}

/// The nearest object of that name below `object`; "outer/inner" narrows the search.
DataNode& Descendant(DataNode& object, std::string_view path, const DataNode& askedAt) {
    if (const size_t slash = path.rfind('/'); slash != std::string_view::npos) {
        return Descendant(Descendant(object, path.substr(0, slash), askedAt), path.substr(slash + 1), askedAt);
    }
    // Searched level by level, so the nearest match wins; `object` itself is not compared. The
    // loop goes by index because the queue grows while it is read.
    std::vector<DataNode*> queue{&object};
    for (size_t i = 0; i < queue.size(); ++i) {
        DataNode* children = FindEntry(*queue[i], "children");
        if (children == nullptr) continue;
        for (DataNode& child : children->children) {
            const DataNode* name = child.Find("name");
            if (name != nullptr && name->text == path) return child;
            queue.push_back(&child);
        }
    }
    askedAt.Fail(fmt::format("the template has no object '{}'", path));
}

/// The parameters of each repetition: `i` counts from 0, `n` from 1, and a list's item adds its own.
std::vector<DataNode> Repetitions(const DataNode& each) {
    std::vector<DataNode> all;
    const int count = each.IsText() ? each.AsInt() : static_cast<int>(each.Items().size());
    for (int i = 0; i < count; ++i) {
        DataNode parameters = Made(each, DataNode::Kind::Map, "");
        if (each.IsList()) {
            DataNode item = each.children[static_cast<size_t>(i)];
            item.key = "item";
            // An item's own entries come before `i` and `n`, and Substitute goes through them in
            // order, so an item that defines `n` itself wins over the count.
            parameters.children = item.IsMap() ? item.children : std::vector{item};
        }
        parameters.children.push_back(Made(each, DataNode::Kind::Text, "i", std::to_string(i)));
        parameters.children.push_back(Made(each, DataNode::Kind::Text, "n", std::to_string(i + 1)));
        all.push_back(std::move(parameters));
    }
    return all;
}

/// `onClick: X` stands for `Button: {onClick: X}`.
void ExpandClickShorthand(DataNode& object) {
    std::optional<DataNode> onClick = Take(object, "onClick");
    if (!onClick) return;
    DataNode button = Made(*onClick, DataNode::Kind::Map, "Button");
    button.children.push_back(std::move(*onClick));
    Merge(object, button);
}

const DataNode* IncludeKey(const DataNode& node) {
    return node.IsMap() && node.children.size() == 1 ? node.Find("include") : nullptr;
}

}  // namespace

DataNode TemplateExpander::Template(std::string_view key) {
    return Instance(key, {});
}

DataNode TemplateExpander::Table(std::string_view key) {
    DataNode table = *store.File(key, AssetStore::kTable);
    Include(table);
    return table;
}

DataNode TemplateExpander::Instance(std::string_view key, const DataNode& arguments) {
    DataNode node = *store.File(key, AssetStore::kTemplate);
    DataNode parameters = Take(node, "params").value_or(DataNode{});
    for (const DataNode& argument : arguments.Entries()) {
        DataNode* parameter = FindEntry(parameters, argument.key);
        if (parameter == nullptr) argument.Fail(fmt::format("{} has no parameter '{}'", key, argument.key));
        if (!argument.IsNull()) *parameter = argument;
    }
    // Parameters go in before the includes are read, so an include's key can be made from a
    // parameter. The included table's own texts are not substituted here.
    Substitute(node, parameters);
    Include(node);
    if (node.Find("name") == nullptr) {
        // `ui/panel` gives `panel`; without a slash, npos + 1 wraps to 0 and the whole key is
        // taken. This comes before Object, so the name overrides that of a template this one uses.
        Merge(node, Made(node, DataNode::Kind::Text, "name", std::string(key.substr(key.rfind('/') + 1))));
    }
    return Object(std::move(node));
}

DataNode TemplateExpander::Object(DataNode node) {
    DataNode object = Made(node, DataNode::Kind::Map, "");
    if (const std::optional<DataNode> use = Take(node, "use")) {
        const DataNode arguments = Take(node, "with").value_or(DataNode{});
        Enter(*use, AssetStore::kTemplate);
        object = Instance(use->text, arguments);
        --depth;
    }
    Override(object, node);
    return object;
}

std::vector<DataNode> TemplateExpander::Children(const DataNode& list) {
    std::vector<DataNode> children;
    for (DataNode child : list.Items()) {
        const std::optional<DataNode> each = Take(child, "each");
        for (const DataNode& parameters : each ? Repetitions(*each) : std::vector<DataNode>(1)) {
            DataNode copy = child;
            if (each) Substitute(copy, parameters);
            // Read after the substitution, so it can depend on the repetition. Null and the text
            // `false` leave the copy out; anything else keeps it, even 0.
            const std::optional<DataNode> when = Take(copy, "when");
            if (!when || !(when->IsNull() || when->text == "false")) children.push_back(Object(std::move(copy)));
        }
    }
    return children;
}

void TemplateExpander::Override(DataNode& object, const DataNode& changes) {
    DataNode rest = changes;
    const DataNode without = Take(rest, "without").value_or(DataNode{});
    const DataNode children = Take(rest, "children").value_or(DataNode{});
    const DataNode edits = Take(rest, "edit").value_or(DataNode{});

    // Removal comes before the merge, so a component that is both left out and given again starts
    // afresh instead of merging with the template's.
    for (const DataNode& component : without.Items()) {
        if (!Take(object, component.AsText()))
            component.Fail(fmt::format("there is no '{}' to leave out", component.text));
    }
    // Before the merge: a `slot` given here is for this template's users, not for its own children.
    if (!children.Items().empty()) {
        const DataNode* slot = object.Find("slot");
        DataNode& list = ChildList(slot != nullptr ? Descendant(object, slot->AsText(), *slot) : object);
        for (DataNode& child : Children(children)) list.children.push_back(std::move(child));
    }
    ExpandClickShorthand(rest);
    for (const DataNode& entry : rest.Entries()) Merge(object, entry);
    // Edits run last, so they also reach children that were just added. An edit may hold
    // `without`, `children` and `edit` of its own.
    for (const DataNode& edit : edits.Entries()) Override(Descendant(object, edit.key, edit), edit);
}

void TemplateExpander::Include(DataNode& node) {
    if (const DataNode* key = IncludeKey(node)) {
        DataNode table = Included(*key);
        table.key = node.key;
        node = std::move(table);
        return;
    }
    for (DataNode& child : std::exchange(node.children, {})) {
        // Decided before the child is expanded, as its include key is gone afterwards. With t =
        // [x, y], the list [a, {include: t}, b] becomes [a, x, y, b], while a list written out in
        // place stays nested.
        const bool splices = node.IsList() && IncludeKey(child) != nullptr;
        Include(child);
        if (splices && child.IsList()) {
            std::ranges::move(child.children, std::back_inserter(node.children));
        } else {
            node.children.push_back(std::move(child));
        }
    }
}

DataNode TemplateExpander::Included(const DataNode& key) {
    Enter(key, AssetStore::kTable);
    DataNode table = Table(key.text);
    --depth;
    return table;
}

void TemplateExpander::Enter(const DataNode& key, std::string_view ending) {
    if (!store.Has(key.AsText(), ending)) key.Fail(fmt::format("there is no {}{}", key.text, ending));
    // Cycles are not looked for as such: the 33rd level fails, whether a circle or a long chain
    // led there.
    if (++depth > kDeepestNesting) key.Fail(fmt::format("{} ends up containing itself", key.text));
}

}  // namespace slurpkin
