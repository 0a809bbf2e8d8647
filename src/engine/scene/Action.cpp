/*
 * Turns texts such as `HomePet.OnClickRoom(1)` into calls while a template is decoded, and carries
 * them out later. Decoding settles the class, the action and the fitness of the argument, so a
 * misspelt name fails there and not at the first click. The target is not stored: it is searched
 * for from `origin` at every call, and so follows changes in the tree.
 */
#include "engine/scene/Action.h"

#include <fmt/core.h>

#include "engine/scene/Component.h"

namespace slurpkin {
namespace {

// The match goes through `cast`, so a component of a derived class also answers to the name of its
// base.
Component* OnObject(const GameObject& object, const ClassInfo& type) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (type.cast(component.get()) != nullptr) return component.get();
    }
    return nullptr;
}

// Depth first: the object itself, then each child's whole subtree in order, ending at the first
// match.
Component* InSubtree(const GameObject& object, const ClassInfo& type) {
    Component* found = OnObject(object, type);
    for (int i = 0; found == nullptr && i < object.ChildCount(); ++i) found = InSubtree(object.Child(i), type);
    return found;
}

Action::Call ParseCall(const DataNode& node, const DecodeContext& context) {
    const std::string& text = node.AsText();
    const size_t dot = text.find('.');
    const size_t open = text.find('(');
    const bool hasArgument = open != std::string::npos;
    // `find` gives `npos` for what is missing, the largest value, so this one comparison rejects a
    // text without a dot as well as one whose first dot lies inside the argument, as in
    // `Foo(1.5)`.
    if (dot >= open || (hasArgument && !text.ends_with(')'))) {
        node.Fail(fmt::format("expected Class.Action or Class.Action(argument), found '{}'", text));
    }

    const std::string className = text.substr(0, dot);
    const ClassInfo* type = ClassInfo::Find(className);
    if (type == nullptr) node.Fail(fmt::format("unknown component '{}'", className));
    // In `HomePet.OnClickRoom(1)` the dot is at 7 and the parenthesis at 19, so 11 characters from
    // 8 on are the action. Without a parenthesis the length is huge, and `substr` stops at the end
    // of the text.
    const std::string actionName = text.substr(dot + 1, open - dot - 1);
    const ActionInfo* action = type->FindAction(actionName);
    if (action == nullptr) node.Fail(fmt::format("{} has no action '{}'", className, actionName));

    DataNode argument = node;
    argument.text = hasArgument ? text.substr(open + 1, text.size() - open - 2) : "";
    // Empty parentheses mean the same as none: the argument becomes null.
    if (argument.text.empty()) argument.kind = DataNode::Kind::Null;
    action->CheckArgument(argument, context);
    return {type, action, argument};
}

}  // namespace

void Decode(const DataNode& node, Action& action, const DecodeContext& context) {
    action.origin = context.object;
    action.calls.clear();
    for (const DataNode& call : node.IsText() ? std::vector{node} : node.Items()) {
        action.calls.push_back(ParseCall(call, context));
    }
}

void Action::operator()() const {
    for (const Call& call : calls) {
        Component* target = TargetOf(call);
        // A missing target ends the whole run: calls before this one have been made, later ones
        // are not.
        if (target == nullptr) call.argument.Fail(fmt::format("there is no {} to call", call.type->name));
        call.action->Call(*target, call.argument, {origin.Get()});
    }
}

Component* Action::TargetOf(const Call& call) const {
    // All ancestors are tried by their own components before any subtree is entered, so a match on
    // a distant ancestor wins over one on a direct child of `origin`.
    for (const auto search : {OnObject, InSubtree}) {
        for (const GameObject* scope = origin.Get(); scope != nullptr; scope = scope->Parent()) {
            if (Component* found = search(*scope, *call.type)) return found;
        }
    }
    return nullptr;
}

std::string Action::Text() const {
    std::string text;
    for (const Call& call : calls) {
        text += fmt::format("{}{}.{}", text.empty() ? "" : " ", call.type->name, call.action->name);
        if (!call.argument.IsNull()) text += fmt::format("({})", call.argument.text);
    }
    return text;
}

}  // namespace slurpkin
