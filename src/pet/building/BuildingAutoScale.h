#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// Scales the house once, to the camera it was drawn for.
class BuildingAutoScale final : public Component {
public:
    void Awake() override;
};

}  // namespace slurpkin
