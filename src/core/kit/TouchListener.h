#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// A debugging aid: logs a press on its object's collider.
class TouchListener final : public Component {
public:
    void OnMouseDown() override;
};

}  // namespace slurpkin
