#pragma once

#include <array>
#include <string_view>

namespace slurpkin {

/// The side of a kitchen choice. Its bubbles are numbered differently: 0 left, 1 right, 2 middle.
enum class ChooseType { none = 0, left = 1, right = 2, middle = 3 };

constexpr auto EnumNames(ChooseType) {
    return std::to_array<std::string_view>({"none", "left", "right", "middle"});
}

}  // namespace slurpkin
