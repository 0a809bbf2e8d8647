/*
 * Keeps the registry of classes by name and reads data maps into instances through the described
 * fields. Lookups of fields and actions start at the class itself and climb the `base` chain, so a
 * derived entry hides a base entry of the same name. The registry stores bare pointers, so a
 * registered `ClassInfo` has to stay alive and in place for as long as lookups are made.
 */
#include "engine/scene/ClassInfo.h"

#include <map>

#include <fmt/core.h>

#include "engine/scene/Component.h"

namespace slurpkin {
namespace {

// A function's static, because classes register while the program's globals are still being made.
auto& Registry() {
    static std::map<std::string, const ClassInfo*, std::less<>> classes;
    return classes;
}

}  // namespace

bool ClassInfo::Register(const ClassInfo& info) {
    // `emplace` does not overwrite: a second class of the same name gets false, and the first
    // stays registered.
    return Registry().emplace(info.name, &info).second;
}

const ClassInfo* ClassInfo::Find(std::string_view className) {
    const auto found = Registry().find(className);
    return found == Registry().end() ? nullptr : found->second;
}

const ClassInfo* ClassInfo::Of(const Component& component) {
    for (const auto& [name, info] : Registry()) {
        // Compares the exact dynamic type, so an unregistered subclass of a registered class
        // yields null, not its base.
        if (*info->type == typeid(component)) return info;
    }
    return nullptr;
}

std::vector<const ClassInfo*> ClassInfo::All() {
    std::vector<const ClassInfo*> all;
    for (const auto& [name, info] : Registry()) all.push_back(info);
    return all;
}

void ClassInfo::Read(const DataNode& node, void* instance, const DecodeContext& context) const {
    for (const DataNode& entry : node.Entries()) {
        const BoundField field = FindField(entry.key, instance);
        if (field.info != nullptr) {
            // An explicit null leaves the member at the value it already has; for a required field
            // the loop below counts it as not given.
            if (!entry.IsNull()) field.info->Read(entry, field.instance, context);
        } else if (cast == nullptr || entry.key != "enabled") {  // which every component has; the builder reads it
            entry.Fail(fmt::format("{} has no field '{}'", name, entry.key));
        }
    }
    // The whole chain is walked, so what a base class requires is demanded of its subclasses too.
    for (const ClassInfo* level = this; level != nullptr; level = level->base) {
        for (const std::unique_ptr<FieldInfo>& field : level->fields) {
            const DataNode* given = node.Find(field->name);
            if (field->required && (given == nullptr || given->IsNull())) {
                node.Fail(fmt::format("{} needs its field '{}'", name, field->name));
            }
        }
    }
}

ClassInfo::BoundField ClassInfo::FindField(std::string_view fieldName, void* instance) const {
    for (const std::unique_ptr<FieldInfo>& field : fields) {
        if (field->name == fieldName) return {field.get(), instance};
    }
    // The base part may lie at another address than the whole object. `toBase` adjusts the pointer
    // at each step up, which is why a field must be used with the instance returned beside it.
    return base != nullptr ? base->FindField(fieldName, toBase(instance)) : BoundField{};
}

const ActionInfo* ClassInfo::FindAction(std::string_view actionName) const {
    for (const std::unique_ptr<ActionInfo>& action : actions) {
        if (action->name == actionName) return action.get();
    }
    return base != nullptr ? base->FindAction(actionName) : nullptr;
}

}  // namespace slurpkin
