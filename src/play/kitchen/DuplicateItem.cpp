#include "play/kitchen/DuplicateItem.h"

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "play/kitchen/TablePosManager.h"

namespace slurpkin {
namespace {

/// A picked copy waits this long, for the pick's burst, before it flies to the table.
constexpr float kFlyDelay = 0.5f;
/// An item the level starts with lies smaller than a bubble shows it.
constexpr float kDefaultScale = 0.6f;
constexpr float kShrinkDelay = 0.2f;
constexpr float kGrowSeconds = 0.4f;
/// A pick lies on the table at this share of the table's own scale, a little larger than the items it starts with.
constexpr float kPickedScale = 0.8f;

}  // namespace

SLURPKIN_COMPONENT(DuplicateItem);

void DuplicateItem::Describe(Schema<DuplicateItem>& schema) {
    schema.Field("main", &DuplicateItem::main);
    schema.Field("anim", &DuplicateItem::anim);
}

void DuplicateItem::SetUp(const SpriteRenderer& dup, Vec2 pos) {
    anim->SetEnabled(true);
    main->sprite = dup.sprite;
    Tweens::Cancel(Object());
    Object().SetPosition(dup.Object().Position());
    // It leaves the bubble as large as the bubble shows it, and grows to the table's size on its way down.
    const Vec2 table = Object().Parent()->WorldScale();
    Object().SetLocalScale(dup.Object().WorldScale() / table);
    Show();
    MoveToPos(pos, kFlyDelay, 0);
    Tweens::Scale(Object(), kPickedScale, kGrowSeconds).SetEase(Ease::OutBack).SetDelay(kFlyDelay);
}

void DuplicateItem::SetUp(const Sprite& sprite, Vec2 pos) {
    anim->SetEnabled(true);
    main->sprite = sprite;
    Tweens::Cancel(Object());
    Object().SetPosition(pos);
    Object().SetLocalScale(kDefaultScale);
    Show();
}

void DuplicateItem::MoveToPos(Vec2 pos, float delay, float overrideTime) {
    const TablePosManager* table = Object().GetInParent<TablePosManager>();
    const float seconds = overrideTime > 0 || table == nullptr ? overrideTime : table->GetMoveTime();
    Tweens::Move(Object(), pos, seconds).SetEase(Ease::InOutSine).SetDelay(delay);
}

void DuplicateItem::ScaleToZero(float time) {
    anim->SetEnabled(false);
    Tweens::Scale(Object(), 0, time).SetEase(Ease::InBack).SetDelay(kShrinkDelay);
}

void DuplicateItem::Show() {
    Object().SetActive(true);
}

void DuplicateItem::Hide() {
    Tweens::Cancel(Object());
    Object().SetActive(false);
    main->sprite = {};
}

}  // namespace slurpkin
