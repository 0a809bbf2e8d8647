#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// Dresses a skeleton of the interface in the pink family when the build is the iOS variant, so that its blorvex
/// matches the one in the level.
class GraphicUIAnim final : public Component {
public:
    static void Describe(Schema<GraphicUIAnim>& schema);

    void Start() override;
};

}  // namespace slurpkin
