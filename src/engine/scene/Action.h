#pragma once

#include <string>
#include <vector>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Ref.h"

namespace slurpkin {

/// Calls that a template binds: `MessagePanel.OnClickOk`, `HomePet.OnClickRoom(1)`, or a list of such.
///
/// The target is the nearest component of that class: on the binding's own object or above it, or else in the
/// closest subtree around it.
class Action {
public:
    struct Call {
        const ClassInfo* type;
        const ActionInfo* action;
        DataNode argument;
    };

    explicit operator bool() const { return !calls.empty(); }
    /// Does nothing when unbound. Throws when no target is found.
    void operator()() const;

    const std::vector<Call>& Calls() const { return calls; }
    /// The component that the call would reach now, or null.
    Component* TargetOf(const Call& call) const;
    std::string Text() const;

private:
    friend void Decode(const DataNode& node, Action& action, const DecodeContext& context);

    std::vector<Call> calls;
    Ref<GameObject> origin;
};

void Decode(const DataNode& node, Action& action, const DecodeContext& context);

}  // namespace slurpkin
