#pragma once

#include <string>
#include <string_view>

namespace slurpkin {

/// Reads what outside services have left in the app's native preferences. Where the platform has none, every key
/// reads as its default.
class PlayerPrefsNative {
public:
    static std::string GetString(std::string_view key, std::string_view valueDefault);
    static int GetInt(std::string_view key, int valueDefault);
};

}  // namespace slurpkin
