#pragma once

#include <array>
#include <compare>
#include <string_view>

namespace slurpkin {

/// Back to front. The main canvas is on `UI`, full-screen ads are on `Overlay`.
enum class SortingLayer { Background, Default, Table, Front, UI, FireWork, Overlay };

constexpr std::array<std::string_view, 7> EnumNames(SortingLayer) {
    return {"Background", "Default", "Table", "Front", "UI", "FireWork", "Overlay"};
}

/// Where something is drawn among the rest. Things with equal keys are drawn in hierarchy order.
struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// How masks affect what is drawn.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

constexpr std::array<std::string_view, 3> EnumNames(MaskInteraction) {
    return {"None", "VisibleInsideMask", "VisibleOutsideMask"};
}

}  // namespace slurpkin
