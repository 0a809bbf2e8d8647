#pragma once

#include <array>
#include <string_view>

namespace slurpkin {

/// The build's ad mode. Only `AdsProduction` serves ads; `UnlockAll` is for developers and gives everything away.
enum class AdsState { AdsProduction, AdsTest, UnlockAll };

constexpr auto EnumNames(AdsState) {
    return std::to_array<std::string_view>({"AdsProduction", "AdsTest", "UnlockAll"});
}

}  // namespace slurpkin
