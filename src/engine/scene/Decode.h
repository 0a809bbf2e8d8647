#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"

// How a data file's values become fields. A further type joins by declaring its own `Decode` in this namespace.
namespace slurpkin {

void Decode(const DataNode& node, bool& value, const DecodeContext& context);
void Decode(const DataNode& node, int& value, const DecodeContext& context);
void Decode(const DataNode& node, float& value, const DecodeContext& context);
void Decode(const DataNode& node, std::string& value, const DecodeContext& context);
void Decode(const DataNode& node, Vec2& value, const DecodeContext& context);
void Decode(const DataNode& node, Color& value, const DecodeContext& context);
void Decode(const DataNode& node, Ease& value, const DecodeContext& context);
/// For a component that reads a piece of data its own way.
void Decode(const DataNode& node, DataNode& value, const DecodeContext& context);

/// The object that `$name`, `$outer/inner`, `$self` or `$parent` means.
GameObject& ResolveObject(const DataNode& node, const DecodeContext& context);
/// The objects that `$name*` means: all of that name in the nearest subtree that has any.
std::vector<GameObject*> ResolveObjects(const DataNode& node, const DecodeContext& context);
[[noreturn]] void FailMissingComponent(const DataNode& node, const std::type_info& component);
int DecodeEnum(const DataNode& node, std::span<const std::string_view> names);
void RequireCount(const DataNode& node, size_t found, size_t wanted);

/// An enum is written as its number, or by name once `EnumNames(TheEnum)` returns the names in order of value.
template <class E>
    requires std::is_enum_v<E>
void Decode(const DataNode& node, E& value, const DecodeContext& /*context*/) {
    if constexpr (requires { EnumNames(value); }) {
        value = static_cast<E>(DecodeEnum(node, EnumNames(value)));
    } else {
        value = static_cast<E>(node.AsInt());
    }
}

/// The object itself, or its component of that class, or else the first such component below it.
template <class T>
Ref<T> PartOf(GameObject& object, const DataNode& node) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return &object;
    } else {
        T* component = object.GetInChildren<T>();
        if (component == nullptr) FailMissingComponent(node, typeid(T));
        return component;
    }
}

template <class T>
void Decode(const DataNode& node, Ref<T>& value, const DecodeContext& context) {
    value = PartOf<T>(ResolveObject(node, context), node);
}

template <class T>
void Decode(const DataNode& node, std::vector<T>& values, const DecodeContext& context) {
    values.clear();
    for (const DataNode& item : node.Items()) {
        T value{};
        if (!item.IsNull()) Decode(item, value, context);
        values.push_back(std::move(value));
    }
}

template <class T>
void Decode(const DataNode& node, std::vector<Ref<T>>& values, const DecodeContext& context) {
    values.clear();
    if (node.IsText()) {
        for (GameObject* object : ResolveObjects(node, context)) values.push_back(PartOf<T>(*object, node));
    } else {
        for (const DataNode& item : node.Items()) Decode(item, values.emplace_back(), context);
    }
}

template <class T, size_t Count>
void Decode(const DataNode& node, std::array<T, Count>& values, const DecodeContext& context) {
    std::vector<T> list;
    Decode(node, list, context);
    RequireCount(node, list.size(), Count);
    for (size_t i = 0; i < Count; ++i) values[i] = std::move(list[i]);
}

template <class T, class Compare>
void Decode(const DataNode& node, std::map<std::string, T, Compare>& values, const DecodeContext& context) {
    for (const DataNode& entry : node.Entries()) Decode(entry, values[entry.key], context);
}

template <class T>
void Decode(const DataNode& node, std::optional<T>& value, const DecodeContext& context) {
    Decode(node, value.emplace(), context);
}

template <class T>
void Decode(const DataNode& node, std::shared_ptr<T>& value, const DecodeContext& context) {
    auto record = std::make_shared<std::remove_const_t<T>>();
    Decode(node, *record, context);
    value = std::move(record);
}

}  // namespace slurpkin
