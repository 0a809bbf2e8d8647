#pragma once

#include <compare>

namespace slurpkin {

/// Back to front. The main canvas is on `UI`, full-screen ads are on `Overlay`.
enum class SortingLayer { Background, Default, Table, Front, UI, FireWork, Overlay };

/// Where something is drawn among the rest. Things with equal keys are drawn in hierarchy order.
struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// How masks affect what is drawn.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace slurpkin
