/*
 * Prepares, shows and hides one room, and keeps at most one spawned item in it. SetUp is for the
 * room coming on screen: it takes in the pet, loads the furniture and shows itself, while
 * LoadBackGround alone prepares a room without showing it. The item lookups read the room's data.
 */
#include "pet/building/RoomController.h"

#include "core/data/DataManager.h"
#include "core/kit/AddressManager.h"
#include "engine/scene/Schema.h"
#include "pet/building/FurnitureController.h"
#include "pet/home/HomePet.h"
#include "pet/model/PetSoundControll.h"
#include "pet/needs/PetController.h"

namespace slurpkin {
namespace {

constexpr float kLaughDelay = 0.2f;

}  // namespace

SLURPKIN_COMPONENT(RoomController);

void RoomController::Describe(Schema<RoomController>& schema) {
    schema.Field("roomID", &RoomController::roomID);
    schema.Field("idlePos", &RoomController::idlePos);
    schema.Field("furnitures", &RoomController::furnitures);
    schema.Field("interactAsset", &RoomController::interactAsset);
}

const RoomData& RoomController::Data() const {
    // Before LoadBackGround has stored the pointer, the manager is asked instead, so lookups work
    // on a room not yet loaded.
    return data ? *data : DataManager::Instance->GetRoomData(roomID);
}

void RoomController::SetUp() {
    if (GameObject* pet = PetController::Instance ? PetController::Instance->charTrans() : nullptr) {
        pet->SetParent(&Object());
        // idlePos is in the room's own coordinates, so the pet must become its child first.
        pet->SetLocalPosition(idlePos);
    }
    LoadBackGround();
    Show();
}

void RoomController::LoadBackGround() {
    if (!data) data = &DataManager::Instance->GetRoomData(roomID);
    // This also runs on each SetUp, so a variant that was only previewed gives way to the saved
    // one.
    for (int slot = 0; slot < std::ssize(furnitures); ++slot) furnitures[slot]->SetUp(*this, roomID, slot);
}

void RoomController::Hide() {
    Object().SetActive(false);
    AddressManager::ReleasInstance(currentItem);
    currentItem = nullptr;
}

Task<> RoomController::SpawnItem(int item) {
    // isSpawn covers the whole load, so two quick requests bring out one item.
    if (isSpawn || item < 0 || item >= std::ssize(interactAsset)) co_return;
    isSpawn = true;
    // The old item goes before the load starts, so the two are never in the room together.
    AddressManager::ReleasInstance(currentItem);
    currentItem = nullptr;
    const Ref<GameObject> spawned = co_await AddressManager::InstantiateAsync(interactAsset[item], &Object());
    isSpawn = false;
    currentItem = spawned;
    if (PetSoundControll* sounds = PetController::Instance->SoundCtrl()) {
        sounds->PlaySpawnItemSound(0);
        sounds->PlayLaughSound(kLaughDelay);
    }
    if (auto* home = HomePet::Current()) home->StartCountTime(*spawned);
}

void RoomController::SetItem(int itemID, int id) {
    if (FurnitureController* slot = GetCtrl(itemID)) slot->SetID(id);
}

const std::vector<SpriteRef>& RoomController::GetItem(int itemID, int id) const {
    return Data().GetAsset(itemID, id);
}

const FurnitureData& RoomController::GetDataFur(int itemID) const {
    return Data().GetData(itemID);
}

FurPartData RoomController::GetPartData(int itemID, int id) const {
    return Data().GetPartData(itemID, id);
}

FurnitureController* RoomController::GetCtrl(int itemID) const {
    // Null for a slot that does not exist, which SetItem relies on to do nothing.
    if (itemID < 0 || itemID >= std::ssize(furnitures)) return nullptr;
    return furnitures[itemID].Get();
}

int RoomController::GetLength(int itemID) const {
    return GetDataFur(itemID).Length();
}

}  // namespace slurpkin
