#pragma once

#include <array>
#include <string_view>

namespace slurpkin {

/// The kinds of drink items. Their numbers index the item lists and are part of the saved keys.
enum class TypeItems { cup, liquid, toppin, straw, table, background, monster };

inline constexpr int kItemTypeCount = 7;

constexpr int ToInt(TypeItems type) {
    return static_cast<int>(type);
}

constexpr auto EnumNames(TypeItems /*type*/) {
    return std::to_array<std::string_view>({"cup", "liquid", "toppin", "straw", "table", "background", "monster"});
}

}  // namespace slurpkin
