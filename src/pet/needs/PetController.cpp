/*
 * Keeps the four saved needs in step with time, care and sleep, and passes the home's calls on to
 * the building. SetUp drains the needs for the time away and then loads the house, which Hide
 * releases again. After a need is saved, UpdateEmo first reports a whole ten through updatePer10
 * and then wakes that need's meter, which in turn raises `ue` for the anger bar. Toys and soaps
 * share curItemID, so its meaning depends on the room.
 */
#include "pet/needs/PetController.h"

#include <algorithm>
#include <cmath>

#include "core/data/DataManager.h"
#include "core/kit/AddressManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "pet/building/BuildingController.h"
#include "pet/building/FurnitureController.h"
#include "pet/building/RoomController.h"
#include "pet/model/ModelController.h"
#include "pet/model/PetSoundControll.h"
#include "pet/needs/NeedDrain.h"
#include "pet/needs/Needs.h"
#include "platform/Clock.h"

namespace slurpkin {
namespace {

constexpr int kLaserToy = 1;
constexpr int kWholeStep = 10;

// A first run starts the pet a little needy, with three meals in the cupboard.
constexpr float kFirstNeeds[PetController::kNeeds] = {30, 50, 50, 40};
constexpr int kFirstFoods = 3;

// The second bubble of a soap pays this much clean at once; washing off the first pays the soap's own bonus.
constexpr float kSecondBubbleClean = 20;
constexpr float kBubbleShrinkSeconds = 0.3f;

}  // namespace

SLURPKIN_COMPONENT(PetController);

void PetController::Describe(Schema<PetController>& schema) {
    schema.Field("timeFull", &PetController::timeFull);
    schema.Field("buildingAsset", &PetController::buildingAsset);
    schema.Field("soundCtrl", &PetController::soundCtrl);
    schema.Field("bubbleAsset", &PetController::bubbleAsset);
    schema.Field("bubbleSprite", &PetController::bubbleSprite);
    schema.Field("gemSprite", &PetController::gemSprite);
    schema.Field("prize1", &PetController::prize1);
    schema.Field("prize2", &PetController::prize2);
    schema.Field("prize3", &PetController::prize3);
}

void PetController::Awake() {
    // The first controller keeps the place; a later one does not replace it.
    if (!Instance) Instance = this;
}

void PetController::Start() {
    timeFull = static_cast<float>(PrefInfo::SleepTime());
    // Points regained per fixed step, so that 0 to 100 takes timeFull seconds: with 30 that is
    // about 3.3 points a second.
    speed = Time::kFixedStep * kFullNeed / timeFull;
}

void PetController::OnApplicationQuit() {
    // A run that never set up the home has drained nothing, so the old leave time must stay for
    // the next one.
    if (isInit) PrefInfo::SetLogOutTime();
}

// Set-up and saved state

void PetController::SetUp() {
    // When Init has just drained the needs and moved the leave time to now, the SetEmo after it
    // takes next to nothing. On later calls Init returns at once and SetEmo does the work.
    Init();
    SetEmo();
    spawning.Stop();
    spawning = StartTask(SpawnBuilding());
}

void PetController::Init() {
    if (isInit) return;
    isInit = true;
    if (!PrefInfo::hasLogOutTime()) return StartFirstRun();
    SetEmo();
    if (Now().Date() != PrefInfo::GetLogOutTime().Date()) {
        PrefInfo::SetReceiveSpecialGift(0);
        PrefInfo::SetReceiveSpecialGem(0);
    }
    // Must come after the drain and the date check, since both read the old leave time.
    PrefInfo::SetLogOutTime();
}

void PetController::StartFirstRun() {
    for (int need = 0; need < kNeeds; ++need) PrefInfo::SetEmoBuilding(need, kFirstNeeds[need]);
    for (int food = 0; food < kFirstFoods; ++food) PrefInfo::SetAmountItem(0, food, 1);
    PrefInfo::SetReceiveSpecialGift(0);
    PrefInfo::SetReceiveSpecialGem(0);
}

void PetController::SetEmo() {
    // With a drain time of 60 s, 20 s away take 33.3 points: a need of 50 is saved as about 16.7,
    // and curEmote keeps 16 for UpdateAfter10 to compare with.
    curEmote = ApplyDrain((Now() - PrefInfo::GetLogOutTime()).TotalSeconds());
}

Task<> PetController::SpawnBuilding() {
    // A house that still stands is kept and only set up again.
    if (!buildingCtrl) {
        const Ref<GameObject> building = co_await AddressManager::InstantiateAsync(buildingAsset, &Object());
        buildingCtrl = &building->Require<BuildingController>();
    }
    currentRoomID = 0;
    buildingCtrl->SetUp();
}

void PetController::Hide() {
    // A load under way is stopped before the house is let go. With buildingCtrl null, the guarded
    // forwards below do nothing until the next SetUp brings a house.
    spawning.Stop();
    if (buildingCtrl) AddressManager::ReleasInstance(&buildingCtrl->Object());
    buildingCtrl = nullptr;
    bubbles.clear();
    ReleasAll.Clear();
}

// Needs and notifications

PetController::UpdateEmoBuildin& PetController::NeedChanged(int emo) {
    // The default also catches indexes out of range, so callers check theirs first.
    switch (emo) {
        case needs::kPlay:
            return ue0;
        case needs::kFood:
            return ue1;
        case needs::kClean:
            return ue2;
        default:
            return ue3;
    }
}

void PetController::UpdateEmo(int emo) {
    UpdateAfter10(emo);
    if (emo >= 0 && emo < kNeeds) NeedChanged(emo)();
}

void PetController::UpdateAfter10(int emo) {
    if (emo < 0 || emo >= kNeeds) return;
    const int whole = static_cast<int>(PrefInfo::EmoBuilding(emo));
    // Reports a ten once: at 70.4 after 71 the whole part becomes 70 and updatePer10 fires, and at
    // 70.1 nothing has changed. Only landing on a ten counts, so a jump from 45 to 62 just stores
    // 62.
    if (whole == curEmote[emo]) return;
    curEmote[emo] = whole;
    if (whole % kWholeStep == 0) updatePer10();
}

void PetController::UpdateAllEmo() {
    ue0();
    ue1();
    ue2();
    ue3();
}

void PetController::SetUpdateEmo() {
    // Sleep counts on from this copy, so it has to be taken afresh before the light-off regain
    // begins.
    curEmo = PrefInfo::EmoBuilding(needs::kEnergy);
}

void PetController::FixedUpdate() {
    // Sleep: with the light off the energy comes back, in whole points.
    if (!buildingCtrl || curEmo >= kFullNeed || buildingCtrl->isTurnOnLight()) return;
    // The fraction lives in curEmo because the saved value is cut to whole points; adding a step
    // smaller than 1 to the saved value would be cut away each time.
    curEmo = std::min(kFullNeed, curEmo + speed);
    PrefInfo::SetEmoBuilding(needs::kEnergy, std::trunc(curEmo));
    UpdateEmo(needs::kEnergy);
}

void PetController::AddEmoToy() {
    // In the bathroom curItemID is a soap, which must not be looked up among the toys.
    if (currentRoomID != rooms::kLivingRoom) return;
    const auto& toys = DataManager::Instance->LivingToy().datas;
    if (curItemID < 0 || curItemID >= std::ssize(toys)) return;
    const float play = PrefInfo::EmoBuilding(needs::kPlay) + static_cast<float>(toys[curItemID].bonusEmo);
    PrefInfo::SetEmoBuilding(needs::kPlay, std::min(kFullNeed, play));
    UpdateEmo(needs::kPlay);
}

// Items and bubbles

void PetController::SpawnItem(int roomID, int id) {
    if (!buildingCtrl) return;
    curItemID = id;
    buildingCtrl->SpawnItem(roomID, id);
    if (roomID == rooms::kLivingRoom) FireBaseManager::LogEvent("Toy_Use_" + FireBaseManager::GetLevel(id));
    if (roomID == rooms::kBathroom) FireBaseManager::LogEvent("Soap_Use_" + FireBaseManager::GetLevel(id));
}

bool PetController::IsSpawningItem(int roomID) const {
    return buildingCtrl && buildingCtrl->IsSpawning(roomID);
}

bool PetController::isLaser() const {
    // The room is part of the test because soap 1 would leave the same curItemID.
    return buildingCtrl && buildingCtrl->hasItem() && currentRoomID == rooms::kLivingRoom && curItemID == kLaserToy;
}

void PetController::CreatBubble(Vec2 pos, GameObject& parent) {
    // Requests that come while a bubble loads are dropped, so one rub cannot pile up loads.
    if (isSpawn) return;
    StartTask(SpawnBubble(pos, &parent, curItemID));
}

Task<> PetController::SpawnBubble(Vec2 pos, Ref<GameObject> parent, int item) {
    // Bubbles destroyed elsewhere leave null references, which would falsify the counts below.
    std::erase_if(bubbles, [](const Ref<GameObject>& bubble) { return !bubble; });
    if (!bubbles.empty()) {
        if (buildingCtrl) buildingCtrl->ShowShower();
        // The new bubble is not in the list yet, so a size of 1 means that this is the second.
        if (bubbles.size() == 1) {
            PrefInfo::SetEmoBuilding(needs::kClean, PrefInfo::EmoBuilding(needs::kClean) + kSecondBubbleClean);
            UpdateEmo(needs::kClean);
        }
    }
    // Remembers the highest soap used: after soaps 0 and 2, the first wash pays the bonus of soap
    // 2.
    currentBubble = std::max(currentBubble, item);
    isSpawn = true;
    const Ref<GameObject> bubble = co_await AddressManager::InstantiateAsync(bubbleAsset, parent);
    isSpawn = false;
    if (!bubble) co_return;
    if (item >= 0 && item < std::ssize(bubbleSprite)) {
        // A soap without a picture of its own keeps the look of the template.
        if (auto* look = bubble->GetInChildren<SpriteRenderer>()) look->sprite = bubbleSprite[item];
    }
    bubbles.push_back(bubble);
    bubble->SetPosition(pos);
    if (soundCtrl) soundCtrl->PlaySoapSound(0);
}

void PetController::RemoveBuble(GameObject& bubble) {
    if (buildingCtrl && currentBubble >= 0) {
        const auto& soaps = DataManager::Instance->BathItem().datas;
        if (currentBubble < std::ssize(soaps)) {
            const float clean =
                PrefInfo::EmoBuilding(needs::kClean) + static_cast<float>(soaps[currentBubble].bonusEmo);
            PrefInfo::SetEmoBuilding(needs::kClean, clean);
            UpdateEmo(needs::kClean);
            buildingCtrl->UpdateDirty();
        }
        // Marks the soap as paid, so the remaining bubbles wash off without a bonus.
        currentBubble = -1;
    }
    const auto found = std::ranges::find_if(bubbles, [&](const Ref<GameObject>& b) { return b.Get() == &bubble; });
    if (found == bubbles.end()) return;
    if (soundCtrl) soundCtrl->PlayBubbleSound(0);
    bubbles.erase(found);
    std::erase_if(bubbles, [](const Ref<GameObject>& b) { return !b; });
    // Settled before the shrink starts, so a bubble added during those 0.3 s does not cancel the
    // laugh and the jump.
    const bool wasLast = bubbles.empty();
    Ref<GameObject> washed = &bubble;
    // The tween may outlive the controller: the bubble is released in any case, while the laugh
    // and the jump need a live self.
    Tweens::Scale(bubble, 0, kBubbleShrinkSeconds).OnComplete([self = Ref(this), washed, wasLast] {
        AddressManager::ReleasInstance(washed);
        if (!wasLast || !self) return;
        if (self->soundCtrl) self->soundCtrl->PlayLaughSound(0);
        self->SetTriggerJump();
    });
}

void PetController::ClearBubble() {
    for (const Ref<GameObject>& bubble : bubbles) AddressManager::ReleasInstance(bubble);
    bubbles.clear();
    // A soap that was not washed off pays nothing once its bubbles are cleared, as happens on each
    // ShowRoom with a house.
    currentBubble = -1;
}

// Forwarding to the building

void PetController::InteractWithModel(BodyPet part, Vec2 offset, bool quickClick) {
    // Input can arrive while the house is still loading or after Hide, hence the test here and in
    // the forwards that follow.
    if (buildingCtrl) buildingCtrl->OnInteract(part, offset, quickClick);
}

void PetController::StopInteract() {
    if (buildingCtrl) buildingCtrl->StopInteract();
}

void PetController::ChangeStateInteract(bool state) {
    if (buildingCtrl) buildingCtrl->ChangeStateInteract(state);
}

void PetController::SetReadyToEat(bool state) {
    if (buildingCtrl) buildingCtrl->SetReadyToEat(state);
}

void PetController::OnShowDisk(const Sprite& sprite, int itemID, int id) {
    if (buildingCtrl) buildingCtrl->OnShowDisk(sprite, itemID, id);
}

void PetController::OnFeedPet(int itemID, int id) {
    if (buildingCtrl) buildingCtrl->OnFeedPet(itemID, id);
}

void PetController::OnSwitchLigth() {
    if (!buildingCtrl) return;
    buildingCtrl->SwitchLigth();
    // Sleep starts from the energy that the meter left, not from what it was when the bedroom opened.
    if (!buildingCtrl->isTurnOnLight()) SetUpdateEmo();
}

bool PetController::isLight() const {
    // False means dark or no house at all; EmoUpdate tells the two apart through Building() before
    // it stops the energy drain.
    return buildingCtrl && buildingCtrl->isTurnOnLight();
}

void PetController::ShowRoom(int id) {
    if (!buildingCtrl) return;
    currentRoomID = id;
    buildingCtrl->ShowRoom(id);
    // The light may already be off when the bedroom opens, and then FixedUpdate goes on from this
    // value without a switch.
    if (id == rooms::kBedroom) SetUpdateEmo();
    ClearBubble();
}

void PetController::SetEyeTrackFollow(GameObject& target) {
    if (buildingCtrl) buildingCtrl->SetEyeTrackFollow(target);
}

void PetController::SetTriggerJump() {
    if (buildingCtrl) buildingCtrl->SetTriggerJump();
}

void PetController::ChangeItem(int roomID, int itemID, int id) {
    if (buildingCtrl) buildingCtrl->ChangeItem(roomID, itemID, id);
}

void PetController::ShowPet() {
    if (buildingCtrl) buildingCtrl->ShowPet();
}

void PetController::HidePet() {
    if (buildingCtrl) buildingCtrl->HidePet();
}

const Skin* PetController::GetCurrentSkin() const {
    // Null while there is no house, so callers must test the result.
    return buildingCtrl ? buildingCtrl->GetCurrentSkin() : nullptr;
}

GameObject* PetController::charTrans() const {
    return buildingCtrl ? buildingCtrl->anim() : nullptr;
}

FurPartData PetController::GetData(int roomID, int itemID, int id) const {
    return buildingCtrl->GetItem(roomID, itemID, id);
}

int PetController::GetStorageLength(int roomID, int itemID) const {
    return buildingCtrl->GetLength(roomID, itemID);
}

FurnitureController* PetController::GetCurrentCtrl(int roomID, int itemID) const {
    return buildingCtrl->GetCurrentCtrl(roomID, itemID);
}

bool PetController::hasBallon() const {
    // Without a house there is nowhere for a balloon to fly, so none is asked for.
    return !buildingCtrl || buildingCtrl->hasBallon();
}

void PetController::SpawnBallon() {
    if (buildingCtrl) buildingCtrl->SpawnBallon();
}

void PetController::DestroyBallon() {
    if (buildingCtrl) buildingCtrl->DestroyBallon();
}

void PetController::PlayEnergyEffect(int eID) {
    if (buildingCtrl) buildingCtrl->PlayEnergyParticle(eID);
}

}  // namespace slurpkin
