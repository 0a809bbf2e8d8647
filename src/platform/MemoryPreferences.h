/*
 * Implements the preferences over a map in memory, whose transparent comparison lets a
 * `string_view` find a key without a copy.
 */
#pragma once

#include <map>

#include "platform/Preferences.h"

namespace slurpkin {

/// Preferences that last as long as this object.
class MemoryPreferences final : public Preferences {
public:
    using Values = std::map<std::string, Value, std::less<>>;

    const Value* Find(std::string_view key) const override;
    void Set(std::string_view key, Value value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override { values.clear(); }
    // There is no storage behind the map, so nothing is left to write.
    void Commit() override {}

    const Values& All() const { return values; }

private:
    Values values;
};

}  // namespace slurpkin
