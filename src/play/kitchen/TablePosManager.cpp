/*
 * Turns layout points into world positions and moves a fixed pool of pictures between them. Init
 * has to supply the corners before anything is placed, since every position is worked out from
 * them. `curObj` is both the number of pictures laid and the pool index of the next one; SetUp and
 * CloseAll reset it.
 */
#include "play/kitchen/TablePosManager.h"

#include "engine/assets/DataNode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "play/kitchen/DuplicateItem.h"

namespace slurpkin {
namespace {

/// The earlier pictures wait for the new one to leave its bubble before they make room.
constexpr float kRelocateDelay = 0.6f;
constexpr int kFirstLayout = 2;

}  // namespace

SLURPKIN_COMPONENT(TablePosManager);

void TablePosManager::Describe(Schema<TablePosManager>& schema) {
    schema.Field("moveTime", &TablePosManager::moveTime);
    schema.Field("jointTime", &TablePosManager::jointTime);
    schema.Field("duplicateItems", &TablePosManager::duplicateItems);
    schema.Field("pos2", &TablePosManager::pos2);
    schema.Field("pos3", &TablePosManager::pos3);
    schema.Field("pos4", &TablePosManager::pos4);
    schema.Field("pos5", &TablePosManager::pos5);
    schema.Field("pos6", &TablePosManager::pos6);
}

// The lookups below rely on this: each layout from two to six has exactly as many points as
// pictures.
void TablePosManager::Check() const {
    if (std::ssize(duplicateItems) < kMaxItems) throw DataError("the kitchen table needs six copies");
    for (int total = kFirstLayout; total <= kMaxItems; ++total) {
        if (std::ssize(Layout(total)) != total) throw DataError("a layout needs a place for each of its pictures");
    }
}

void TablePosManager::Init(std::array<Vec2, 2> corners) {
    isInit = true;
    bounds = corners;
}

const std::vector<Vec2>& TablePosManager::Layout(int total) const {
    const std::array layouts{&pos2, &pos3, &pos4, &pos5, &pos6};
    // A total of 4 gives index 2, which is `pos4`; a total outside 2 to 6 throws.
    return *layouts.at(static_cast<size_t>(total - kFirstLayout));
}

Vec2 TablePosManager::ToWorld(Vec2 table) const {
    // With corners (-2, -1) and (2, 1), the table point (0.75, 0.5) becomes (1, 0).
    return bounds[0] + table * (bounds[1] - bounds[0]);
}

Vec2 TablePosManager::GetPosWithIndex(int total, int index) const {
    if (total == 1) return GetNewPos(index);
    if (total < kFirstLayout || total > kMaxItems) return ToWorld({0, 0});
    // Pictures count from the oldest but layouts list the newest first, so the index is reversed:
    // of 3 pictures, number 2 takes entry 0 and number 0 takes entry 2.
    return ToWorld(Layout(total).at(static_cast<size_t>(total - 1 - index)));
}

// The first picture has no layout and lies at the table's centre; step 2 makes three pictures and
// takes entry 0 of `pos3`.
Vec2 TablePosManager::GetNewPos(int step) const {
    if (step >= 1 && step < kMaxItems) return ToWorld(Layout(step + 1)[0]);
    return (bounds[0] + bounds[1]) / 2.0f;
}

void TablePosManager::SetUp(const std::vector<Sprite>& sprites) {
    curObj = 0;
    const int count = static_cast<int>(sprites.size());
    for (int i = 0; i < count; ++i) duplicateItems.at(i)->SetUp(sprites[i], GetPosWithIndex(count, i));
    curObj = count;
}

void TablePosManager::DoDuplicateItem(const SpriteRenderer& main) {
    // A level never needs more than the pool; the asset check holds the tables to it.
    if (curObj >= std::ssize(duplicateItems)) return;
    duplicateItems[curObj]->SetUp(main, GetNewPos(curObj));
    // This runs before the count goes up: with `curObj` at 2, pictures 0 and 1 glide to the layout
    // for three, whose entry 0 the new one takes.
    RelocatePos(curObj);
    ++curObj;
}

void TablePosManager::RelocatePos(int step) {
    for (int i = 0; i < step; ++i) duplicateItems[i]->MoveToPos(GetPosWithIndex(step + 1, i), kRelocateDelay, 0);
}

void TablePosManager::MoveToMiddle(float delay) {
    for (const Ref<DuplicateItem>& item : duplicateItems) item->MoveToPos(GetHanPos(), delay, jointTime);
}

void TablePosManager::Combine(float scaleTime) {
    for (const Ref<DuplicateItem>& item : duplicateItems) item->ScaleToZero(scaleTime);
}

Vec2 TablePosManager::GetHanPos() const {
    return {(bounds[0].x + bounds[1].x) / 2, bounds[1].y};
}

void TablePosManager::CloseAll() {
    curObj = 0;
    for (const Ref<DuplicateItem>& item : duplicateItems) item->Hide();
}

}  // namespace slurpkin
