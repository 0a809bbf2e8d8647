#pragma once

#include <optional>
#include <string_view>

namespace slurpkin {

enum class Ease {
    Linear,
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    InExpo,
};

/// The eased progress at `t` from 0 to 1. It starts at 0 and ends at 1, but may overshoot in between.
float Eased(Ease ease, float t);

/// The ease that data files call "linear", "step", "outBack", "inExpo" and so on.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace slurpkin
