#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace slurpkin {

/// Turns its object for ever. A turn about x or y shows as a flat picture does: it narrows and flips.
class Rotator final : public Component {
public:
    static void Describe(Schema<Rotator>& schema);

    void Awake() override { restScale = Object().LocalScale(); }
    void Update() override;

    /// Degrees a second about x, y and z.
    std::array<float, 3> speed{};

private:
    Vec2 restScale{1};
    Vec2 tilt{0};
};

}  // namespace slurpkin
