#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// The trigger at the end of the creature's straw, switched on while it drinks. Every topping it meets is sucked up.
/// Its collider should reach down to the bottom of the cup.
class StrawController final : public Component {
public:
    static void Describe(Schema<StrawController>& schema);

    void ActiveEffector() { Object().SetActive(true); }
    void DeActiveEffector() { Object().SetActive(false); }

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace slurpkin
