/*
 * Picks one of the listed sprites in Awake and gives it to the renderer, with no further draw
 * after that.
 */
#include "core/kit/RandomSprite.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(RandomSprite);

void RandomSprite::Describe(Schema<RandomSprite>& schema) {
    schema.Field("main", &RandomSprite::main);
    schema.Required("sprites", &RandomSprite::sprites);
}

void RandomSprite::Awake() {
    main->sprite = Random::Pick(sprites);
}

}  // namespace slurpkin
