#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/DateTime.h"
#include "platform/Services.h"

namespace slurpkin {

/// The store of all saved state: typed values by key. A change is seen by the next read at once, and reaches the disk
/// with the next `Commit`. Main thread only.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    virtual ~Preferences() = default;

    /// Null when the key is absent. Valid until the next change.
    virtual const Value* Find(std::string_view key) const = 0;
    virtual void Set(std::string_view key, Value value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Saves the changes since the last commit, all of them or none. The engine calls it at the end of each frame, so
    /// a payment and its goods are saved together. Never throws: what could not be saved is tried again later.
    virtual void Commit() = 0;
};

/// Short access to the running program's `Preferences`. A key that is absent, or holds another type, reads as the
/// fallback.
namespace Prefs {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float fallback = 0);
void SetFloat(std::string_view key, float value);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);

/// A flag is an int that is true when it is exactly 1.
bool GetFlag(std::string_view key, bool fallback = false);
void SetFlag(std::string_view key, bool value = true);

/// A date is a text, to the second. One that does not parse reads as absent.
std::optional<DateTime> GetDate(std::string_view key);
DateTime GetDate(std::string_view key, DateTime fallback);
void SetDate(std::string_view key, DateTime value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace Prefs
}  // namespace slurpkin
