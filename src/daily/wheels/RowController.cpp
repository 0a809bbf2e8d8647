/*
 * Runs one reel by tweening the whole object down while FixedUpdate lifts each slot that has
 * crossed the limit line back to the top. SetUp must come before DoMove, because it records the
 * sorted rest positions that DoMove restores. The count of lifted slots decides when the result
 * goes in and when the stop sounds, and the end of the tween reports the finished row to the
 * panel.
 */
#include "daily/wheels/RowController.h"

#include <algorithm>
#include <cmath>

#include "daily/wheels/NewSpinPanel.h"
#include "daily/wheels/SpinSlot.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

namespace slurpkin {
namespace {

/// Slots before the end of the travel at which the stop is heard.
constexpr int kStopSoundLead = 3;

}  // namespace

SLURPKIN_COMPONENT(RowController);

void RowController::Describe(Schema<RowController>& schema) {
    schema.Field("moveTime", &RowController::moveTime);
    schema.Field("moveSpeed", &RowController::moveSpeed);
    schema.Field("moveType", &RowController::moveType);
    schema.Field("slots", &RowController::slots);
}

void RowController::Check() const {
    if (CheckS()) throw DataError("a reel must travel a whole number of slots");
    if (CheckSpeed()) throw DataError("a reel this fast would outrun its slots");
    if (static_cast<int>(slots.size()) <= kResultLead + 1) throw DataError("a reel needs seven slots or more");
}

bool RowController::CheckS() const {
    const float slotsTravelled = moveSpeed * moveTime / SpinSlot::kHeight;
    // Float division may miss a whole number by a little, so 20.0005 slots pass and 20.01 do not.
    return std::abs(slotsTravelled - std::round(slotsTravelled)) > 1e-3f;
}

void RowController::SetUp() {
    for (const Ref<SpinSlot>& slot : slots) slot->SetRandomSprite();
    SortByHeight();
    GetOriginalPos();
}

void RowController::SortByHeight() {
    std::ranges::sort(slots, {}, [](const Ref<SpinSlot>& slot) { return slot->GetH(); });
}

void RowController::GetOriginalPos() {
    oldPos = Object().AnchoredPosition();
    slotOldPos.clear();
    for (const Ref<SpinSlot>& slot : slots) slotOldPos.push_back(slot->GetPos());
}

void RowController::SetToOriginalPos() {
    for (size_t i = 0; i < slots.size() && i < slotOldPos.size(); ++i) slots[i]->SetPos(slotOldPos[i]);
    Object().SetAnchoredPosition(oldPos);
}

void RowController::DoMove(const GameObject& limit) {
    SortByHeight();
    // The last move left the slots lifted and the reel low. Both go back together, and the sort
    // before it gives the lowest slot the lowest recorded place, so the pictures keep their order.
    SetToOriginalPos();
    index = Object().SiblingIndex();
    count = 0;
    obj = slots.front();
    limitY = limit.Position().y;
    countChange = std::round(moveSpeed * moveTime / SpinSlot::kHeight);
    // With a travel of 20 slots, the slot lifted at count 15 gets the result and the stop sounds
    // at count 17. Both are whole numbers, so the float comparisons in FixedUpdate are exact.
    resultCount = countChange - kResultLead;
    isSpinning = true;
    Tweens::Cancel(Object());
    const Vec2 to = oldPos - Vec2{0, moveSpeed * moveTime};
    Tweens::MoveAnchored(Object(), to, moveTime).SetEase(moveType).OnComplete([self = Ref(this)] {
        if (!self) return;
        self->isSpinning = false;
        if (NewSpinPanel::Instance) NewSpinPanel::Instance->OnFinishRow();
    });
}

void RowController::FixedUpdate() {
    if (!isSpinning) return;
    // Several slots may pass the line in one step when the reel is quick.
    while (obj->isReachLimit(limitY)) {
        const Ref<SpinSlot> lowest = obj;
        lowest->SetNewPos({lowest->GetPos().x, slots.back()->GetH()});
        if (static_cast<float>(count) == resultCount) {
            lowest->SetResultSprite(index);
        } else {
            lowest->SetRandomSprite();
        }
        if (static_cast<float>(count) == countChange - kStopSoundLead && NewSpinPanel::Instance)
            NewSpinPanel::Instance->PlayFinishWheel();
        // The sort keeps the lowest slot in front for the next test and the highest at the back.
        SortByHeight();
        ++count;
        obj = slots.front();
    }
}

void RowController::OnDestroy() {
    Tweens::Cancel(Object());
}

}  // namespace slurpkin
