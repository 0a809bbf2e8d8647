#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/DataNode.h"

namespace slurpkin {

class Component;
class GameObject;

/// Where a value is being read: `$name` references are looked up from `object` outwards, no further than `root`.
struct DecodeContext {
    GameObject* object = nullptr;
    const GameObject* root = nullptr;
};

/// A member that data files can set.
class FieldInfo {
public:
    virtual ~FieldInfo() = default;

    virtual void Read(const DataNode& node, void* instance, const DecodeContext& context) const = 0;
    virtual void* Address(void* instance) const = 0;
    /// The objects that the field refers to.
    virtual std::vector<GameObject*> Targets(void* instance) const = 0;

    std::string name;
    const std::type_info* type = nullptr;
    bool required = false;
};

/// A method that data files can bind, with one argument or none.
class ActionInfo {
public:
    virtual ~ActionInfo() = default;

    virtual void Call(Component& target, const DataNode& argument, const DecodeContext& context) const = 0;
    /// Throws when the argument does not fit.
    virtual void CheckArgument(const DataNode& argument, const DecodeContext& context) const = 0;

    std::string name;
};

/// What a component or a record has told about itself in its `Describe`.
class ClassInfo {
public:
    /// A field together with the instance (or its base part) that it applies to.
    struct BoundField {
        const FieldInfo* info = nullptr;
        void* instance = nullptr;
    };

    /// The component class of that name, or null.
    static const ClassInfo* Find(std::string_view className);
    /// The registered class that a component was made as, or null.
    static const ClassInfo* Of(const Component& component);
    static std::vector<const ClassInfo*> All();
    static bool Register(const ClassInfo& info);

    /// Sets the fields that the map names. Throws on an unknown field and on a required one that is left unset.
    void Read(const DataNode& node, void* instance, const DecodeContext& context) const;
    BoundField FindField(std::string_view fieldName, void* instance) const;
    const ActionInfo* FindAction(std::string_view actionName) const;

    std::string name;
    const std::type_info* type = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<std::unique_ptr<ActionInfo>> actions;
    const ClassInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    /// Null for an abstract class.
    Component* (*create)() = nullptr;
    /// The component as an instance of this class, or null when it is none.
    void* (*cast)(Component*) = nullptr;
};

}  // namespace slurpkin
