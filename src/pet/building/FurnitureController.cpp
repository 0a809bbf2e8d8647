#include "pet/building/FurnitureController.h"

#include "core/data/RoomData.h"
#include "core/kit/AddressManager.h"
#include "core/saved/PrefInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "pet/building/RoomController.h"
#include "pet/needs/PetController.h"

namespace slurpkin {

SLURPKIN_COMPONENT(FurnitureController);

void FurnitureController::Describe(Schema<FurnitureController>& schema) {
    schema.Field("sprites", &FurnitureController::sprites);
}

void FurnitureController::SetUp(RoomController& room, int room_, int item) {
    curRoom = &room;
    roomID = room_;
    itemID = item;
    data = &room.GetDataFur(itemID);
    SetID(PrefInfo::GetBuilding(roomID, itemID));
    if (PetController::Instance) PetController::Instance->ReleasAll.Add(this, [this] { OnReleasUnused(); });
}

void FurnitureController::SetID(int variant) {
    const int n = data ? data->Length() : 0;
    if (n == 0) return;
    id = variant % n;
    // A later request replaces one whose pictures are still coming.
    loading.Stop();
    loading = StartTask(LoadVariant(id));
}

Task<> FurnitureController::LoadVariant(int variant) {
    std::vector<Sprite> loaded;
    const std::vector<SpriteRef>& parts = data->GetData(variant);
    for (size_t part = 0; part < parts.size(); ++part) {
        Sprite sprite = co_await AddressManager::LoadAssync(parts[part]);
        if (part < sprites.size()) sprites[part]->sprite = sprite;
        loaded.push_back(std::move(sprite));
    }
    // A variant with fewer parts leaves the other renderers empty.
    for (size_t part = parts.size(); part < sprites.size(); ++part) sprites[part]->sprite = {};
    spriteDict.try_emplace(variant, std::move(loaded));
}

void FurnitureController::OnReleasUnused() {
    // What is on screen stays: the renderers hold their own handles to it. Every cached variant is dropped, so one
    // that is previewed again is loaded afresh.
    spriteDict.clear();
}

void FurnitureController::OnDestroy() {
    for (const Ref<SpriteRenderer>& renderer : sprites) {
        if (renderer) renderer->sprite = {};
    }
}

}  // namespace slurpkin
