#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// A meter of the drink's screen, for its layout only.
class MeterUI final : public Component {
public:
    static void Describe(Schema<MeterUI>& schema);
};

}  // namespace slurpkin
