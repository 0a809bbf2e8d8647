#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

class SpriteRenderer;

/// A topping leaves the drink once it has been seen and then falls or bounces out of the view.
class ToppinController final : public Component {
public:
    static void Describe(Schema<ToppinController>& schema);

    void Update() override;

    Ref<SpriteRenderer> rendered;
    /// It has been in view.
    bool isView = false;
};

}  // namespace slurpkin
