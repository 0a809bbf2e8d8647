#pragma once

#include <array>
#include <string_view>

namespace slurpkin {

/// The sounds that the whole game shares. `theme`, `menutheme` and `kitchen` are music.
enum class SFX {
    clickSFX,
    theme,
    popUpOpen,
    popUpClose,
    firework,
    clap,
    show,
    menutheme,
    homeClick,
    beforeEnd,
    spin,
    endSpin,
    openGame,
    rewardSFX,
    coinSFX,
    kitchen,
    ting,
};

constexpr auto EnumNames(SFX) {
    return std::to_array<std::string_view>({"clickSFX", "theme", "popUpOpen", "popUpClose", "firework", "clap", "show",
                                            "menutheme", "homeClick", "beforeEnd", "spin", "endSpin", "openGame",
                                            "rewardSFX", "coinSFX", "kitchen", "ting"});
}

}  // namespace slurpkin
