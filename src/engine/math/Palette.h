#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace slurpkin {

/// Reads "#RRGGBB", "#RRGGBBAA" or a name of the game's palette: ink, cream, lilac, green, blue, gold, pink, violet,
/// mint, coral, white, black, clear.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace slurpkin
