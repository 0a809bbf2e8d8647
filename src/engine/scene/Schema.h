#pragma once

#include "engine/scene/Decode.h"
#include "engine/scene/Faults.h"

namespace slurpkin {

template <class T>
const ClassInfo& ClassOf();

namespace schema {

/// Handles (references, sprites, clips, keys, actions) are false until set, and code that holds one counts on it.
template <class U>
inline constexpr bool kIsHandle = std::is_class_v<U> && std::is_constructible_v<bool, const U&>;
template <class U>
inline constexpr bool kIsHandle<std::optional<U>> = false;

template <class U>
void AddTargets(const U& value, std::vector<GameObject*>& targets) {
    if constexpr (std::is_same_v<U, Ref<GameObject>>) {
        targets.push_back(value.Get());
    } else if constexpr (requires { value.Get()->Object(); }) {
        targets.push_back(value ? &value->Object() : nullptr);
    } else if constexpr (requires { value.begin()->Expired(); }) {
        for (const auto& item : value) AddTargets(item, targets);
    }
}

template <class T, class U>
class Member final : public FieldInfo {
public:
    explicit Member(U T::* member) : member(member) {}

    void Read(const DataNode& node, void* instance, const DecodeContext& context) const override {
        Decode(node, static_cast<T*>(instance)->*member, context);
    }
    void* Address(void* instance) const override { return &(static_cast<T*>(instance)->*member); }
    std::vector<GameObject*> Targets(void* instance) const override {
        std::vector<GameObject*> targets;
        AddTargets(static_cast<T*>(instance)->*member, targets);
        return targets;
    }

private:
    U T::* member;
};

template <class T, class Pointer, class... Argument>
class Method final : public ActionInfo {
public:
    static_assert(sizeof...(Argument) <= 1, "an action takes one argument at most");

    explicit Method(Pointer method) : method(method) {}

    void Call(Component& target, const DataNode& argument, const DecodeContext& context) const override {
        T& self = static_cast<T&>(target);
        if constexpr (std::is_same_v<std::invoke_result_t<Pointer, T&, Argument...>, Task<>>) {
            target.StartTask((self.*method)(Read<Argument>(argument, context)...));
        } else {
            static_cast<void>((self.*method)(Read<Argument>(argument, context)...));
        }
    }
    void CheckArgument(const DataNode& argument, [[maybe_unused]] const DecodeContext& context) const override {
        RequireCount(argument, argument.IsNull() ? 0 : 1, sizeof...(Argument));
        (Read<Argument>(argument, context), ...);
    }

private:
    template <class U>
    static U Read(const DataNode& argument, const DecodeContext& context) {
        U value{};
        Decode(argument, value, context);
        return value;
    }

    Pointer method;
};

template <class Owner>
Owner* DescribedBy(void (*describe)(Schema<Owner>&));

}  // namespace schema

/// Where a component or a record names its fields and actions, once, for data files and scripts.
template <class T>
class Schema {
public:
    explicit Schema(ClassInfo& info) : info(info) {}

    /// A handle must be set by the data; any other field keeps its initial value when it is not.
    template <class U, class Owner>
    void Field(const char* name, U Owner::* member) {
        Add<U>(name, member, schema::kIsHandle<U>);
    }
    template <class U, class Owner>
    void Optional(const char* name, U Owner::* member) {
        Add<U>(name, member, false);
    }
    template <class U, class Owner>
    void Required(const char* name, U Owner::* member) {
        Add<U>(name, member, true);
    }

    /// A method that returns `Task<>` is started as a task of its component.
    template <class Result, class Owner, class... Argument>
    void Action(const char* name, Result (Owner::*method)(Argument...)) {
        Add(name, new schema::Method<T, decltype(method), std::decay_t<Argument>...>(method));
    }
    template <class Result, class Owner, class... Argument>
    void Action(const char* name, Result (Owner::*method)(Argument...) const) {
        Add(name, new schema::Method<T, decltype(method), std::decay_t<Argument>...>(method));
    }

    /// Takes over the fields and actions of a base class.
    template <class B>
    void Base() {
        info.base = &ClassOf<B>();
        info.toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
    }

private:
    template <class U>
    void Add(const char* name, U T::* member, bool required) {
        FieldInfo& field = *info.fields.emplace_back(static_cast<FieldInfo*>(new schema::Member<T, U>(member)));
        field.name = name;
        field.type = &typeid(U);
        field.required = required;
    }
    void Add(const char* name, ActionInfo* action) { info.actions.emplace_back(action)->name = name; }

    ClassInfo& info;
};

template <class T>
ClassInfo MakeClassInfo() {
    ClassInfo info;
    info.name = ReadableName(typeid(T));
    info.type = &typeid(T);
    if constexpr (std::is_base_of_v<Component, T>) {
        info.cast = [](Component* component) -> void* { return dynamic_cast<T*>(component); };
        if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Component* { return new T(); };
    }
    if constexpr (requires { schema::DescribedBy(&T::Describe); }) {
        // A class without a `Describe` of its own is described by its base.
        using Owner = std::remove_pointer_t<decltype(schema::DescribedBy(&T::Describe))>;
        Schema<T> schema(info);
        if constexpr (std::is_same_v<Owner, T>) {
            T::Describe(schema);
        } else {
            schema.template Base<Owner>();
        }
    }
    return info;
}

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo info = MakeClassInfo<T>();
    return info;
}

/// A record is any struct with a static `Describe`. Its `Check(node)`, if it has one, may then reject it.
template <class T>
    requires requires(Schema<T>& schema) { T::Describe(schema); }
void Decode(const DataNode& node, T& record, const DecodeContext& context) {
    ClassOf<T>().Read(node, &record, context);
    if constexpr (requires { record.Check(node); }) record.Check(node);
}

}  // namespace slurpkin

/// Lets templates and scripts name a component class. Put it in the class's .cpp file, inside the namespace.
#define SLURPKIN_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = ClassInfo::Register(ClassOf<Class>())
