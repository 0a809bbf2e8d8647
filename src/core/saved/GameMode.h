#pragma once

#include <string>

namespace slurpkin {

/// The kind of a level: `Mode0` is the drink-mix level, the others are the side modes.
enum class GameMode { Mode0, Mode1, Mode2, Mode3 };

/// "Mode0" to "Mode3", as saved keys and analytics events spell a mode.
inline std::string ToString(GameMode mode) {
    return "Mode" + std::to_string(static_cast<int>(mode));
}

}  // namespace slurpkin
