/*
 * Keeps preferences in a map, at most one value for each key.
 */
#include "platform/MemoryPreferences.h"

namespace slurpkin {

const Preferences::Value* MemoryPreferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    // The pointer lasts until the key is deleted; `Set` on the same key changes the value behind
    // it.
    return found != values.end() ? &found->second : nullptr;
}

void MemoryPreferences::Set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), std::move(value));
}

void MemoryPreferences::Delete(std::string_view key) {
    if (const auto found = values.find(key); found != values.end()) values.erase(found);
}

}  // namespace slurpkin
