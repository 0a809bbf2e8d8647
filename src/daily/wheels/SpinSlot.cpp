/*
 * Shows one sprite and moves it by its anchored position. Random and result pictures come from the
 * live NewSpinPanel; without one the slot keeps the picture it has. isReachLimit compares against
 * Position(), not the anchored height that GetH returns, so its limit must be given in that space.
 */
#include "daily/wheels/SpinSlot.h"

#include "daily/wheels/NewSpinPanel.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace slurpkin {

SLURPKIN_COMPONENT(SpinSlot);

void SpinSlot::Describe(Schema<SpinSlot>& schema) {
    schema.Field("main", &SpinSlot::main);
    schema.Optional("rectTrans", &SpinSlot::rectTrans);
}

void SpinSlot::Awake() {
    // Has to run before any move or position query, as those use rectTrans untested.
    if (!rectTrans) rectTrans = &Object();
}

void SpinSlot::SetSprite(const Sprite& sprite) {
    main->sprite = sprite;
}

void SpinSlot::SetRandomSprite() {
    if (NewSpinPanel::Instance) SetSprite(NewSpinPanel::Instance->GetRandomSprite());
}

void SpinSlot::SetResultSprite(int index) {
    if (NewSpinPanel::Instance) SetSprite(NewSpinPanel::Instance->GetResultSprite(index));
}

void SpinSlot::SetNewPos(Vec2 pos) {
    rectTrans->SetAnchoredPosition({pos.x, pos.y + kHeight});
}

void SpinSlot::SetPos(Vec2 pos) {
    rectTrans->SetAnchoredPosition(pos);
}

bool SpinSlot::isReachLimit(float y) const {
    return rectTrans->Position().y < y;
}

float SpinSlot::GetH() const {
    return rectTrans->AnchoredPosition().y;
}

Vec2 SpinSlot::GetPos() const {
    return rectTrans->AnchoredPosition();
}

const Sprite& SpinSlot::Shown() const {
    return main->sprite;
}

}  // namespace slurpkin
