#pragma once

#include <string>
#include <string_view>

namespace slurpkin {

/// The preferences that the operating system keeps for the app, where outside services leave values for the game.
/// A platform without such a store provides none.
class NativePreferences {
public:
    virtual ~NativePreferences() = default;

    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
};

}  // namespace slurpkin
