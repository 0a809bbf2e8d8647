#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// A hand that points at a place of the screen, for a tutorial.
class HandTut final : public Component {
public:
    static inline Ref<HandTut> Instance;

    void Start() override;
    void SetUp(Vec2 pos);
    void Hide();
};

}  // namespace slurpkin
