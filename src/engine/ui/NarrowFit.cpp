#include "engine/ui/NarrowFit.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

constexpr float kLeastWidth = 1080;

}  // namespace

SLURPKIN_COMPONENT(NarrowFit);

void NarrowFit::Describe(Schema<NarrowFit>& schema) {
    schema.Optional("keepBottom", &NarrowFit::keepBottom);
}

void NarrowFit::Arrange() {
    const Vec2 room = Object().Parent()->Size();
    if (room.x <= 0) return;
    const float scale = std::min(1.0f, room.x / kLeastWidth);
    Object().SetLocalScale(scale);
    // The strip would shrink with the rest, so the scaled part stands on a lift that makes the strip whole again.
    const float lift = keepBottom * (1 - scale);
    Object().SetSize({room.x / scale, (room.y - lift) / scale});
    if (keepBottom > 0) Object().SetAnchoredPosition({Object().AnchoredPosition().x, lift * (1 - Object().Pivot().y)});
}

}  // namespace slurpkin
