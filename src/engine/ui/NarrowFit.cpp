#include "engine/ui/NarrowFit.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

constexpr float kLeastWidth = 1080;

}  // namespace

SLURPKIN_COMPONENT(NarrowFit);

void NarrowFit::Arrange() {
    const Vec2 room = Object().Parent()->Size();
    if (room.x <= 0) return;
    const float scale = std::min(1.0f, room.x / kLeastWidth);
    Object().SetLocalScale(scale);
    Object().SetSize(room / scale);
}

}  // namespace slurpkin
