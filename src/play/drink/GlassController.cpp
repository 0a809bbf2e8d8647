#include "play/drink/GlassController.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Schema.h"
#include "play/drink/MonsterSoundController.h"
#include "play/drink/SpawnController.h"

namespace slurpkin {
namespace {

constexpr int kLiquidAnchor = 1;
constexpr int kSplashDrops = 9;
/// In the drink a topping sinks slowly and stops tumbling, so that the toppings settle instead of bouncing about.
constexpr float kInDrinkDrag = 5;
constexpr float kInDrinkSpinDrag = 3;

}  // namespace

SLURPKIN_COMPONENT(GlassController);

void GlassController::Describe(Schema<GlassController>& /*schema*/) {}

void GlassController::OnTriggerEnter(Collider& other) {
    GameObject& topping = other.Object();
    if (topping.layer != SpawnController::kFallingLayer) return;
    topping.layer = SpawnController::kInDrinkLayer;
    if (Rigidbody* body = other.Body()) {
        body->drag = kInDrinkDrag;
        body->angularDrag = kInDrinkSpinDrag;
    }
    MonsterSoundController::Instance->PlayDropToWaterSFX();
    Splash(topping.Position());
}

/// The spray belongs to the liquid, which knows its colour; an empty cup does not splash.
void GlassController::Splash(Vec2 where) const {
    const GameObject* cup = Object().Parent();
    if (cup == nullptr || cup->ChildCount() <= kLiquidAnchor) return;
    const GameObject& surface = cup->Child(kLiquidAnchor);
    GameObject* spray = surface.Find("splash");
    if (spray == nullptr || !spray->ActiveInHierarchy()) return;
    spray->SetPosition({where.x, surface.Position().y});
    spray->Require<ParticleSystem>().Emit(kSplashDrops);
}

}  // namespace slurpkin
