#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class ParticleSystem;

/// The bathroom's hand shower: held, it runs and follows the finger, and its drops wash the foam off; let go, it
/// goes back to its hook.
class Shower final : public Component {
public:
    static void Describe(Schema<Shower>& schema);

    void Start() override;
    void OnDisable() override;
    void OnMouseDown() override;
    void Update() override;
    void FixedUpdate() override;
    void OnParticleCollision(GameObject& other) override;

private:
    void Release();

    Ref<ParticleSystem> particle;
    Ref<GameObject> moveT;
    Vec2 originalPos{0};
    float returnSeconds = 0.15f;
    bool isInteract = false;
    bool canInteract = true;
};

}  // namespace slurpkin
