#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

class Skeleton;

/// Dresses a picture of the pet on a panel as the pet in the house is dressed, each time it is shown. Without a house
/// it keeps the skin that it was made with.
class PetLook final : public Component {
public:
    static void Describe(Schema<PetLook>& schema);

    void OnEnable() override;

private:
    Ref<Skeleton> skeleton;
};

}  // namespace slurpkin
