#pragma once

#include "core/kit/GameLogic.h"

namespace slurpkin {

/// A debugging aid: logs every update that the `GameLogic` gives it.
class TestUpdate final : public Component, public IUpdateable {
public:
    void Start() override;
    void OnDestroy() override;
    void OnUpdate(float dt) override;
};

}  // namespace slurpkin
