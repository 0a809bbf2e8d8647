/*
 * Runs the pet's house: it passes calls on to the rooms and the pet model, and adds its own
 * sequences for light, feeding and the balloon. Whether the light is on is read from the filter
 * object itself, with no second flag to keep in step. Sliding a plate in and feeding are two
 * coroutines that work on the same plate object; isFeeding makes a new plate wait until the old
 * one has faded. SetUp and ShowRoom leave one room showing and the others hidden.
 */
#include "pet/building/BuildingController.h"

#include "core/data/DataManager.h"
#include "core/kit/AddressManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "pet/building/DiskInteract.h"
#include "pet/building/FurnitureController.h"
#include "pet/building/RoomController.h"
#include "pet/gifts/BallonBtn.h"
#include "pet/home/Home.h"
#include "pet/model/ModelController.h"
#include "pet/needs/NeedDrain.h"
#include "pet/needs/PetController.h"

namespace slurpkin {
namespace {

// Two separate numberings: kFood is a kind of item, 0 against 1 for a drink, while kFoodNeed is
// the index of a need. Food and drink both fill need 1.
constexpr int kFood = 0;
constexpr int kFoodNeed = 1;
constexpr float kDiskSlideSeconds = 0.4f;
constexpr float kFeedFadeDelay = 0.2f;
constexpr float kFeedFadeSeconds = 0.25f;
constexpr float kBurstSoundDelay = 0.2f;
const Color kEnergyBurst = Color::FromBytes(225, 131, 255, 255);

}  // namespace

SLURPKIN_COMPONENT(BuildingController);

void BuildingController::Describe(Schema<BuildingController>& schema) {
    schema.Field("skeletonAnim", &BuildingController::skeletonAnim);
    schema.Field("ligthFilter", &BuildingController::ligthFilter);
    schema.Field("foodObj", &BuildingController::foodObj);
    schema.Field("diskInteract", &BuildingController::diskInteract);
    schema.Field("shower", &BuildingController::shower);
    schema.Field("rooms", &BuildingController::rooms);
    schema.Field("assetBallon", &BuildingController::assetBallon);
    schema.Field("ballonParent", &BuildingController::ballonParent);
    schema.Field("pSystem", &BuildingController::pSystem);
    schema.Field("particleSnow", &BuildingController::particleSnow);
    schema.Field("diskFrom", &BuildingController::diskFrom);
    schema.Field("diskAt", &BuildingController::diskAt);
}

void BuildingController::OnEnable() {
    if (!PrefInfo::isNoel()) particleSnow->SetActive(false);
}

void BuildingController::SetUp() {
    shower->SetActive(false);
    Room(0).SetUp();
    // The hidden rooms load their furniture now too, so that a later ShowRoom finds them prepared.
    for (int id = 1; id < kRooms; ++id) {
        Room(id).LoadBackGround();
        Room(id).Hide();
    }
    skeletonAnim->SetUp();
}

// Hiding a room also releases the item lying in it. An id outside 0 to 3 matches no room and hides
// all four.
void BuildingController::ShowRoom(int id) {
    shower->SetActive(false);
    foodObj->Object().SetActive(false);
    for (int room = 0; room < kRooms; ++room) {
        if (room == id) {
            Room(room).SetUp();
        } else {
            Room(room).Hide();
        }
    }
    // No room is entered in the dark, and a sleeping pet wakes.
    TurnOnLigth();
}

// Light

bool BuildingController::isTurnOnLight() const {
    // An inactive parent counts as light on too, since the filter then darkens nothing.
    return !ligthFilter->ActiveInHierarchy();
}

void BuildingController::TurnOnLigth() {
    // ShowRoom calls this with the light already on as well, so the pet is woken only if the
    // filter was active.
    if (ligthFilter->ActiveSelf()) skeletonAnim->StopSleepMode();
    ligthFilter->SetActive(false);
}

void BuildingController::TurnOffLigth() {
    ligthFilter->SetActive(true);
    skeletonAnim->ToSleepMode();
}

void BuildingController::SwitchLigth() {
    if (ligthFilter->ActiveSelf()) {
        TurnOnLigth();
    } else {
        TurnOffLigth();
    }
}

// The pet

void BuildingController::ShowPet() {
    skeletonAnim->Object().SetActive(true);
}

void BuildingController::HidePet() {
    skeletonAnim->Object().SetActive(false);
}

GameObject* BuildingController::anim() const {
    // Null when no model is set, so the result needs a check before use.
    return skeletonAnim ? &skeletonAnim->Object() : nullptr;
}

const Skin* BuildingController::GetCurrentSkin() const {
    return skeletonAnim->GetCurrentSkin();
}

void BuildingController::ChangeStateInteract(bool state) {
    skeletonAnim->ChangeStateInteract(state);
}

void BuildingController::SetReadyToEat(bool state) {
    skeletonAnim->SetAnimReadyToEat(state);
}

void BuildingController::OnInteract(BodyPet part, Vec2 offset, bool quickClick) {
    skeletonAnim->OnInteractModel(part, offset, quickClick);
}

void BuildingController::StopInteract() {
    skeletonAnim->StopInteract();
}

void BuildingController::SetTriggerJump() {
    skeletonAnim->SetTriggerJump();
}

void BuildingController::SetEyeTrackFollow(GameObject& target) {
    skeletonAnim->SetEyeTrackFollow(target);
}

void BuildingController::DeaActiveEyeFollow() {
    skeletonAnim->DeaActiveEyeFollow();
}

void BuildingController::ClearDirty() {
    skeletonAnim->ClearDirty();
}

void BuildingController::UpdateDirty() {
    skeletonAnim->UpdateDirty();
}

// Furniture

void BuildingController::ChangeItem(int roomID, int itemID, int id) {
    // Room() indexes with at(), which throws on a bad index, and -1 would become a huge one. The
    // check turns such a call into a no-op.
    if (roomID < 0 || roomID >= kRooms) return;
    Room(roomID).SetItem(itemID, id);
}

// The room must be 0 to 3 here and in the two lookups below; anything else throws from Room().
FurPartData BuildingController::GetItem(int roomID, int itemID, int id) const {
    return Room(roomID).GetPartData(itemID, id);
}

FurnitureController* BuildingController::GetCurrentCtrl(int roomID, int itemID) const {
    return Room(roomID).GetCtrl(itemID);
}

int BuildingController::GetLength(int roomID, int itemID) const {
    return Room(roomID).GetLength(itemID);
}

// Feeding

void BuildingController::OnShowDisk(const Sprite& sprite, int itemID, int /*id*/) {
    // Stopping the earlier routine, even one still waiting for a feed to end, means the latest
    // request wins and two slides never fight over the plate.
    showDisk.Stop();
    showDisk = StartRoutine(ShowDisk(sprite, itemID));
}

// The sprite is taken by value because the coroutine goes on after the caller's reference may have
// died.
Task<> BuildingController::ShowDisk(Sprite sprite, int itemID) {
    // Feed is still fading this same plate; changing its sprite now would make the new item vanish
    // with the old.
    co_await WaitWhile([this] { return isFeeding; });
    diskInteract->canInteract = false;
    GameObject& plate = foodObj->Object();
    // Ends any tween left on the plate, then undoes the last feed's fade, which finished at alpha
    // 0.
    Tweens::Cancel(plate);
    plate.alpha = 1;
    plate.SetLocalPosition(diskFrom);
    foodObj->sprite = sprite;
    foodObj->color = kWhite;
    if (plate.ChildCount() > 0) plate.Child(0).SetActive(itemID == kFood);
    plate.SetActive(true);
    // OutBack carries the plate slightly past diskAt before it settles, so dragging stays off
    // until the tween is done.
    co_await Tweens::MoveLocal(plate, diskAt, kDiskSlideSeconds).SetEase(Ease::OutBack).Finished();
    diskInteract->canInteract = true;
    // Reached only when the slide completes; a stopped slide leaves this to the one that replaced
    // it.
    if (Home::Instance) Home::Instance->canClick = true;
}

void BuildingController::OnFeedPet(int itemID, int id) {
    StartTask(Feed(itemID, id));
}

Task<> BuildingController::Feed(int itemID, int id) {
    // One plate feeds once: it cannot be picked up again while it fades.
    diskInteract->canInteract = false;
    const ShopData& data = itemID != kFood ? DataManager::Instance->DrinkData() : DataManager::Instance->FoodData();
    // An id outside the table adds nothing, but the rest of the feeding still runs.
    const int buff = id >= 0 && id < std::ssize(data.datas) ? data.datas[id].percentBuff : 0;
    // The sum is capped: if kFullNeed were 100, a need of 90 and a buff of 25 would give 100, not
    // 115.
    const float fed = std::min(kFullNeed, PrefInfo::EmoBuilding(kFoodNeed) + static_cast<float>(buff));
    isFeeding = true;
    skeletonAnim->OnFeeding(itemID);
    FireBaseManager::LogEvent((itemID == kFood ? "Food_Use_" : "Drink_Use_") + FireBaseManager::GetLevel(id));
    GameObject& plate = foodObj->Object();
    co_await Tweens::Alpha(plate, 0, kFeedFadeSeconds).SetDelay(kFeedFadeDelay).Finished();
    // A waiting plate may start now, about 0.45 s after the feeding began: 0.2 s of delay and 0.25
    // s of fade.
    isFeeding = false;
    plate.SetActive(true);
    // Saved before UpdateEmo is called, so that the new value is already there to be read.
    PrefInfo::SetEmoBuilding(kFoodNeed, fed);
    if (PetController::Instance) PetController::Instance->UpdateEmo(kFoodNeed);
}

// Items, the balloon, the burst, the shower

void BuildingController::SpawnItem(int roomID, int itemID) {
    if (roomID < 0 || roomID >= kRooms) return;
    // The room itself drops an item index that is out of range, or a request made while it is
    // still spawning.
    StartTask(Room(roomID).SpawnItem(itemID));
}

bool BuildingController::hasItem() const {
    // Asks room 0 alone; items brought out in other rooms do not count.
    return Room(0).hasItem();
}

bool BuildingController::IsSpawning(int roomID) const {
    // The range tests come first, so a bad id answers false without reaching Room().
    return roomID >= 0 && roomID < kRooms && Room(roomID).IsSpawning();
}

void BuildingController::SpawnBallon() {
    StartTask(CreateBallon());
}

Task<> BuildingController::CreateBallon() {
    const Ref<GameObject> instance = co_await AddressManager::InstantiateAsync(assetBallon, ballonParent);
    // Set only after the load, so hasBallon stays false while the balloon is on its way.
    ballon = instance;
    instance->Require<BallonBtn>().SetUp();
}

void BuildingController::DestroyBallon() {
    if (ballon) ballon->SetActive(false);
    ballon = nullptr;
}

void BuildingController::PlayEnergyParticle(int enegergyID) {
    // The tint is set before Play, so that particles emitted at once already carry it.
    pSystem->colors = {enegergyID == kFoodNeed ? kWhite : kEnergyBurst};
    pSystem->Play();
    SoundManager::Instance->PlaySFX(SFX::rewardSFX, 1, kBurstSoundDelay);
}

void BuildingController::ShowShower() {
    shower->SetActive(true);
}

}  // namespace slurpkin
