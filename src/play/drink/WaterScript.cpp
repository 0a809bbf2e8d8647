#include "play/drink/WaterScript.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

/// The splash mixes the flavour with this much white, so that drops read against the liquid they fall back into.
constexpr float kSprayWhite = 0.35f;

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

SLURPKIN_COMPONENT(WaterScript);

void WaterScript::Describe(Schema<WaterScript>& schema) {
    schema.Field("mainCol", &WaterScript::mainCol);
    schema.Optional("mainTexture", &WaterScript::mainTexture);
    schema.Field("render", &WaterScript::render);
    schema.Optional("pattern", &WaterScript::pattern);
    schema.Field("tinted", &WaterScript::tinted);
    schema.Optional("splash", &WaterScript::splash);
}

void WaterScript::Awake() {
    render->color = mainCol;
    for (const Ref<SpriteRenderer>& part : tinted) part->color = mainCol;
    if (pattern) pattern->sprite = mainTexture;
    if (splash) splash->colors = {mainCol, Mix(mainCol, Color{}, kSprayWhite)};
}

}  // namespace slurpkin
