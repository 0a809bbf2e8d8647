#pragma once

#include <vector>

#include "engine/assets/Templates.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class EffectAbstract;
class ParticleSystem;

/// The celebrations that any screen can set off, a pool of small effects, and a shared sine wave.
class EffectManager final : public Component {
public:
    static inline Ref<EffectManager> Instance;
    static void Describe(Schema<EffectManager>& schema);

    void Start() override;
    void Update() override;

    /// One burst of confetti.
    void PlayFireWork();
    /// Fireworks with their sound.
    void PlayFireWork2();
    void StopFireWork2();

    /// An idle effect made from the template of that index.
    EffectAbstract& Get(int type);
    float GetSinValue() const { return sinValue; }

private:
    EffectAbstract& AddToPool(size_t type);

    std::vector<TemplateRef> effects;
    std::vector<Ref<ParticleSystem>> fireworks;
    std::vector<Ref<ParticleSystem>> fireworks2;

    std::vector<std::vector<Ref<EffectAbstract>>> pool;
    float a = 0;
    float sinValue = 0;
};

}  // namespace slurpkin
