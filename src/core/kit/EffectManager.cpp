#include "core/kit/EffectManager.h"

#include "core/kit/Click.h"
#include "core/kit/EffectAbstract.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

constexpr float kSineStep = kPi / 20;

}  // namespace

SLURPKIN_COMPONENT(EffectManager);

void EffectManager::Describe(Schema<EffectManager>& schema) {
    schema.Field("effects", &EffectManager::effects);
    schema.Field("fireworks", &EffectManager::fireworks);
    schema.Field("fireworks2", &EffectManager::fireworks2);
}

void EffectManager::Start() {
    if (Instance) return;
    Instance = this;
    pool.resize(effects.size());
    for (size_t type = 0; type < effects.size(); ++type) AddToPool(type);
}

void EffectManager::Update() {
    sinValue = std::sin(a);
    a += kSineStep;
    if (a >= 2 * kPi) a = 0;
}

void EffectManager::PlayFireWork() {
    for (const Ref<ParticleSystem>& system : fireworks) system->Play();
}

void EffectManager::PlayFireWork2() {
    PlaySound(SFX::firework);
    for (const Ref<ParticleSystem>& system : fireworks2) {
        system->Object().SetActive(true);
        system->Play();
    }
}

void EffectManager::StopFireWork2() {
    for (const Ref<ParticleSystem>& system : fireworks2) system->Object().SetActive(false);
}

EffectAbstract& EffectManager::Get(int type) {
    for (const Ref<EffectAbstract>& effect : pool.at(type)) {
        if (!effect->isUsing) return *effect;
    }
    return AddToPool(type);
}

EffectAbstract& EffectManager::AddToPool(size_t type) {
    return *pool[type].emplace_back(&Instantiate(effects[type], &Object()).Require<EffectAbstract>());
}

}  // namespace slurpkin
