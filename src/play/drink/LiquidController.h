#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// Marks the top of a poured flavour.
class LiquidController final : public Component {
public:
    static void Describe(Schema<LiquidController>& schema);
};

}  // namespace slurpkin
