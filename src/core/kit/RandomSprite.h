#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class SpriteRenderer;

/// Gives each instance of a template one of several looks.
class RandomSprite final : public Component {
public:
    static void Describe(Schema<RandomSprite>& schema);

    void Awake() override;

private:
    Ref<SpriteRenderer> main;
    std::vector<Sprite> sprites;
};

}  // namespace slurpkin
