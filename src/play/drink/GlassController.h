#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// The cup's trigger over its drink. A topping that falls into it splashes once: a drop clip, a spray in the colour of
/// the flavour, and the topping counts as in the drink from then on.
class GlassController final : public Component {
public:
    static void Describe(Schema<GlassController>& schema);

    void OnTriggerEnter(Collider& other) override;

private:
    void Splash(Vec2 where) const;
};

}  // namespace slurpkin
