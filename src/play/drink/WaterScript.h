#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class ParticleSystem;
class SpriteRenderer;

/// Gives a poured flavour its colour and its pattern, once, when it is built: the body of the liquid, the parts that
/// take the same colour (the stream, the bottle, the foam) and the splash of a topping.
class WaterScript final : public Component {
public:
    static void Describe(Schema<WaterScript>& schema);

    void Awake() override;

    Color mainCol;
    /// Laid over the body from the surface down.
    Sprite mainTexture;
    /// The body.
    Ref<SpriteRenderer> render;

private:
    Ref<SpriteRenderer> pattern;
    std::vector<Ref<SpriteRenderer>> tinted;
    Ref<ParticleSystem> splash;
};

}  // namespace slurpkin
