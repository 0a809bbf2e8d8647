#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// The bedroom's lamp: a click on it works the light switch.
class LampOnClick final : public Component {
public:
    void OnMouseUpAsButton() override;
};

}  // namespace slurpkin
