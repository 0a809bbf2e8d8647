#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// Switches its object off again a moment after it was switched on.
class Deactive final : public Component {
public:
    void OnEnable() override { StartRoutine(SwitchOffSoon()); }

private:
    Task<> SwitchOffSoon();
};

}  // namespace slurpkin
