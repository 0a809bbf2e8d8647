/*
 * Prepares the kitchen scene for play once it has been loaded. Check stops a scene whose bubbles,
 * gathering sounds or glow are not as other code expects; SetUp then scales the backdrop and table
 * to the camera, passes the corners to the table and the bubbles to the touch area, and switches
 * the scene on. After that the bubbles' own active flags are the only state read here.
 */
#include "play/kitchen/KitchenGame.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/DataNode.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "play/kitchen/BubbleControll.h"
#include "play/kitchen/BubbleTouchController.h"
#include "play/kitchen/TablePosManager.h"

namespace slurpkin {
namespace {

/// The scene is laid out for a camera of this orthographic size.
constexpr float kDesignSize = 5;
constexpr int kBubbles = 3;

}  // namespace

SLURPKIN_COMPONENT(KitchenGame);

void KitchenGame::Describe(Schema<KitchenGame>& schema) {
    schema.Field("BG", &KitchenGame::BG);
    schema.Field("table", &KitchenGame::table);
    schema.Field("tableMan", &KitchenGame::tableMan);
    schema.Field("touchCtrl", &KitchenGame::touchCtrl);
    schema.Field("bubbles", &KitchenGame::bubbles);
    schema.Field("resSprite", &KitchenGame::resSprite);
    schema.Field("group", &KitchenGame::group);
    schema.Field("bubbleFX", &KitchenGame::bubbleFX);
    schema.Field("leftSFX", &KitchenGame::leftSFX);
    schema.Field("rightSFX", &KitchenGame::rightSFX);
    schema.Field("bubbleSFX", &KitchenGame::bubbleSFX);
    schema.Field("mergeSFX", &KitchenGame::mergeSFX);
    schema.Field("unlockSFX", &KitchenGame::unlockSFX);
    schema.Field("bonusSFX", &KitchenGame::bonusSFX);
}

void KitchenGame::Check() const {
    // Other code picks bubbles by index, as the kitchen panel does with 1 for the right one, so
    // the count must be exact.
    if (std::ssize(bubbles) != kBubbles) throw DataError("the kitchen needs three bubbles: left, right, middle");
    if (mergeSFX.empty()) throw DataError("the kitchen needs a sound for the gathering");
    if (resSprite->Object().ChildCount() == 0) throw DataError("the result picture needs its glow as first child");
}

void KitchenGame::SetUp(std::array<Vec2, 2> corners) {
    const Camera& camera = Camera::Main();
    // The factor multiplies the scale already there, so SetUp must run once per scene: a camera
    // size of 6 gives 1.2, and a second run would make it 1.44.
    const float fit = camera.orthographicSize / kDesignSize;
    BG->SetLocalScale(BG->LocalScale() * fit);
    table->SetLocalScale(table->LocalScale() * fit);
    table->SetPosition(camera.ViewportToWorldPoint({0.5f, 0}));
    tableMan->Init(corners);
    touchCtrl->SetBubble(bubbles);
    // Switched on last, when scales, corners and bubbles are in place.
    Object().SetActive(true);
}

void KitchenGame::ShowTable() {
    BG->SetActive(true);
    table->SetActive(true);
}

bool KitchenGame::AnyBubbleActive() const {
    for (const Ref<BubbleControll>& bubble : bubbles) {
        if (bubble->Object().ActiveSelf()) return true;
    }
    return false;
}

}  // namespace slurpkin
