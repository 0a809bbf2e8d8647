/*
 * Keeps a shared list of the layouts that have woken, which Awake fills and ArrangeAll walks, and
 * decodes the padding and alignment values that layouts use.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/Decode.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Use.h"

namespace slurpkin {
namespace {

struct WokenLayouts {
    std::vector<Ref<Layout>> all;
};

}  // namespace

void Layout::Awake() {
    Use<WokenLayouts>().all.emplace_back(this);
}

void Layout::ArrangeAll() {
    std::vector<Ref<Layout>>& layouts = Use<WokenLayouts>().all;
    // Destroyed layouts leave empty references, which must go before the loop dereferences them.
    std::erase_if(layouts, [](const Ref<Layout>& layout) { return !layout; });
    for (const Ref<Layout>& layout : layouts) {
        if (layout->IsActiveAndEnabled()) Guarded(typeid(Layout), [&] { layout->Arrange(); });
    }
}

void Decode(const DataNode& node, Padding& padding, const DecodeContext& context) {
    std::array<float, 4> sides{};
    if (node.IsText()) {
        sides.fill(node.AsFloat());
    } else {
        Decode(node, sides, context);
    }
    padding = {sides[0], sides[1], sides[2], sides[3]};
}

void Decode(const DataNode& node, Alignment& alignment, const DecodeContext& /*context*/) {
    static constexpr auto kNames = std::to_array<std::string_view>(
        {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    const int index = DecodeEnum(node, kNames);
    // The names run row by row from the bottom, so their order is part of the arithmetic: "right"
    // is 5, which gives column 2 and row 1, hence (1, 0.5).
    alignment.fraction = Vec2{index % 3, index / 3} * 0.5f;
}

}  // namespace slurpkin
