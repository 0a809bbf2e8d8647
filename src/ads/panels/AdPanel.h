#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// What stands in the banner's place until there is a banner. It goes when ads are disabled or the banner is hidden.
class AdPanel final : public Component {
public:
    static inline Ref<AdPanel> Instance;

    void Start() override;
};

}  // namespace slurpkin
