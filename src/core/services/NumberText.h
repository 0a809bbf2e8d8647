#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace slurpkin {

// Numbers as remote values and saved lists spell them, whatever the device's language. Blanks around a number are
// allowed; anything else, and a number that does not fit its type, gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "3,15,35". Never an empty list.
std::optional<std::vector<int>> ParseIntList(std::string_view text);

}  // namespace slurpkin
