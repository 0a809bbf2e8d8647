#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

class InteractObj;

/// The head of a soap: rubbed on the pet, it leaves foam wherever there is none yet within its reach.
class Soap final : public Component {
public:
    static void Describe(Schema<Soap>& schema);
    static constexpr int kMaxColliders = 5;

    void LateUpdate() override;

private:
    Ref<InteractObj> inter;
    float radius = 0.2f;
    std::vector<int> layer;
};

}  // namespace slurpkin
