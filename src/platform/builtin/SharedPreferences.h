#pragma once

#include "platform/NativePreferences.h"
#include "platform/Preferences.h"

namespace slurpkin {

/// Native preferences for a platform that has no store of its own: they are part of the game's save.
class SharedPreferences final : public NativePreferences {
public:
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return Prefs::GetString(key, fallback);
    }
    int GetInt(std::string_view key, int fallback) const override { return Prefs::GetInt(key, fallback); }
};

}  // namespace slurpkin
