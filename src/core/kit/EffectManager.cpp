/*
 * Plays the fireworks, advances the shared wave once a frame and lends out pooled effects. `Start`
 * makes one effect per template, and `Get` adds another when all of that type are in use, so a
 * pool grows to its peak demand and never shrinks.
 */
#include "core/kit/EffectManager.h"

#include <cmath>
#include <numbers>

#include "core/kit/Click.h"
#include "core/kit/EffectAbstract.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

/// The shared wave runs through a cycle in about 40 frames.
constexpr float kWaveStep = std::numbers::pi_v<float> / 20;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

SLURPKIN_COMPONENT(EffectManager);

void EffectManager::Describe(Schema<EffectManager>& schema) {
    schema.Optional("effects", &EffectManager::effects);
    schema.Required("fireworks", &EffectManager::fireworks);
    schema.Optional("fireworks2", &EffectManager::fireworks2);
}

void EffectManager::Start() {
    // The first manager stays the shared one; a later one leaves its own pool unfilled.
    if (Instance) return;
    Instance = this;
    // One list per template, under the same index. `AddToPool` writes to its list unchecked, so
    // the lists must exist first.
    pool.resize(effects.size());
    for (size_t type = 0; type < effects.size(); ++type) AddToPool(type);
}

void EffectManager::Update() {
    sinValue = std::sin(a);
    a += kWaveStep;
    if (a >= kFullTurn) a = 0;
}

void EffectManager::PlayFireWork() {
    for (const Ref<ParticleSystem>& firework : fireworks) firework->Play();
}

void EffectManager::PlayFireWork2() {
    PlaySound(SFX::firework);
    for (const Ref<ParticleSystem>& firework : fireworks2) {
        firework->Object().SetActive(true);
        firework->Play();
    }
}

void EffectManager::StopFireWork2() {
    for (const Ref<ParticleSystem>& firework : fireworks2) firework->Object().SetActive(false);
}

EffectAbstract& EffectManager::Get(int type) {
    for (const Ref<EffectAbstract>& effect : pool.at(type)) {
        // Nothing is reserved here: until the effect's `isUsing` is set, the next call returns the
        // same one.
        if (!effect->isUsing) return *effect;
    }
    return AddToPool(type);
}

EffectAbstract& EffectManager::AddToPool(size_t type) {
    EffectAbstract& effect = Instantiate(effects.at(type), &Object()).Require<EffectAbstract>();
    pool[type].emplace_back(&effect);
    return effect;
}

}  // namespace slurpkin
