#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace slurpkin {

class Animator;

/// The animation of the ad-break cover: sets its animators running one after the other, whenever it is switched on.
class AdBreak final : public Component {
public:
    static void Describe(Schema<AdBreak>& schema);

    void Check() const override;
    void OnEnable() override { RunAnim(); }
    void RunAnim() { StartRoutine(StartInTurn()); }

private:
    Task<> StartInTurn();

    std::vector<Ref<Animator>> anims;
    float timeDelay = 0.2f;
};

}  // namespace slurpkin
