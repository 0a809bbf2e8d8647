/*
 * Lets the player walk through the pet's rooms, try variants of each piece of furniture in place,
 * and buy or choose one. A marker's button calls OnClickItem, which fixes the room, place and
 * variant in curRoom, curItem and curID; the arrows then move curID, and ShowDetail reads the
 * price and picks the buttons to match. Buying, finishing the videos and choosing all end in
 * OnSelectedFur, which saves the variant. Because payment and videos use curData, ShowDetail must
 * follow any change of variant. PetController owns the furniture shown, and leaving the panel has
 * it release what was loaded.
 */
#include "pet/shops/FurniturePanel.h"

#include <array>

#include <fmt/core.h>

#include "core/kit/Click.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet/building/FurnitureController.h"
#include "pet/home/Home.h"
#include "pet/needs/Needs.h"
#include "pet/needs/PetController.h"
#include "pet/shops/ShopKit.h"

namespace slurpkin {
namespace {

/// The events of a choice, by room and place; an empty one logs nothing.
constexpr std::array<std::array<const char*, 5>, FurniturePanel::kRooms> kChoiceEvents{{
    {"Livingroom_Floor_", "Livingroom_Wall_", "Livingroom_Painting_", "Livingroom_Sofa_", "Livingroom_Rug_"},
    {"Kitchen_Wall_", "Kitchen_Fridge_", "Kitchen_Window_", "Kitchen_Table_", ""},
    {"Bathroom_Floor_", "Bathroom_Wall_", "Bathroom_Toilet_", "Bathroom_Rug_", ""},
    {"Bedroom_Wall_", "Bedroom_Ormament_", "Bedroom_Lamp_", "Bedroom_Bed_", "Bedroom_Blanket_"},
}};

constexpr float kGrowSeconds = 0.2f;
constexpr float kPopSeconds = 0.15f;
constexpr float kSettleSeconds = 0.05f;
constexpr float kPopScale = 1.1f;

// Cuts out each "Point", so "SofaPoint" gives "Sofa". The search starts from the front again after
// a cut, which also catches a word formed by joining the two sides. It ends because each pass
// shortens the name.
std::string WithoutPoint(std::string name) {
    constexpr std::string_view kPoint = "Point";
    for (size_t at = name.find(kPoint); at != std::string::npos; at = name.find(kPoint)) name.erase(at, kPoint.size());
    return name;
}

}  // namespace

SLURPKIN_COMPONENT(FurniturePanel);
SLURPKIN_COMPONENT(FurnitureBtn);
SLURPKIN_COMPONENT(PointFurniture);

void FurniturePanel::Describe(Schema<FurniturePanel>& schema) {
    schema.Base<Panel>();
    schema.Field("buildins", &FurniturePanel::buildins);
    schema.Field("points", &FurniturePanel::points);
    schema.Field("buyBtn", &FurniturePanel::buyBtn);
    schema.Field("chooseBtn", &FurniturePanel::chooseBtn);
    schema.Field("selectedBtn", &FurniturePanel::selectedBtn);
    schema.Field("detailBox", &FurniturePanel::detailBox);
    schema.Field("gemText", &FurniturePanel::gemText);
    schema.Field("adText", &FurniturePanel::adText);
    schema.Field("titleName", &FurniturePanel::titleName);
    schema.Field("furName", &FurniturePanel::furName);
    schema.Action("SetUp", &FurniturePanel::SetUp);
    schema.Action("OnNextRoom", &FurniturePanel::OnNextRoom);
    schema.Action("OnPreviousRoom", &FurniturePanel::OnPreviousRoom);
    schema.Action("OnNextFurniture", &FurniturePanel::OnNextFurniture);
    schema.Action("OnPreviousFurniture", &FurniturePanel::OnPreviousFurniture);
    schema.Action("OnClickBuyGem", &FurniturePanel::OnClickBuyGem);
    schema.Action("OnWatchAd", &FurniturePanel::OnWatchAd);
    schema.Action("OnClickSelected", &FurniturePanel::OnClickSelected);
    schema.Action("OnClickHome", &FurniturePanel::OnClickHome);
}

// The panel must be visible before ShowFurniture runs, as a marker that is not active in the
// hierarchy skips its opening animation.
void FurniturePanel::SetUp() {
    canClick = true;
    for (const Ref<PointFurniture>& point : points) point->SetUp();
    detailBox->SetActive(false);
    PetController::Instance->HidePet();
    Show();
    ShowFurniture(rooms::kLivingRoom);
}

std::string FurniturePanel::GetTitleName(int roomID) {
    switch (roomID) {
        case rooms::kLivingRoom:
            return "Living Room";
        case rooms::kKitchen:
            return "Kitchen";
        case rooms::kBathroom:
            return "Bath Room";
        default:
            return "Bed Room";
    }
}

// Gives an empty name for a room or place outside the table and for a place with an empty prefix,
// such as place 4 in the kitchen. OnSelectedFur takes an empty name as "log nothing".
std::string FurniturePanel::EventName(int roomID, int itemID, int id) {
    if (roomID < 0 || roomID >= kRooms || itemID < 0 || itemID >= std::ssize(kChoiceEvents[0])) return {};
    const std::string prefix = kChoiceEvents.at(roomID).at(itemID);
    return prefix.empty() ? prefix : prefix + FireBaseManager::GetLevel(id);
}

// The rooms are switched before the markers are shown, because PointFurniture::Show passes over
// those that are inactive. The detail box closes, since it still describes a place in the room
// being left.
void FurniturePanel::ShowFurniture(int roomID) {
    curRoom = roomID;
    for (int room = 0; room < std::ssize(buildins); ++room) buildins[room]->SetActive(room == roomID);
    titleName->SetText(GetTitleName(roomID));
    PetController::Instance->ShowRoom(roomID);
    detailBox->SetActive(false);
    for (const Ref<PointFurniture>& point : points) point->Show();
}

void FurniturePanel::OnNextRoom() {
    if (!Click(canClick)) return;
    ShowFurniture((curRoom + 1) % kRooms);
}

void FurniturePanel::OnPreviousRoom() {
    if (!Click(canClick)) return;
    // Adding kRooms keeps the left side of % from going negative: from room 0 this is (0 + 4 - 1)
    // % 4 = 3, the last room.
    ShowFurniture((curRoom + kRooms - 1) % kRooms);
}

void FurniturePanel::OnClickItem(int item, const GameObject& t, FurnitureBtn& button) {
    if (!canClick) return;
    // The old button is calmed before the new one is lit. In the other order, a second tap on the
    // same button would leave it unlit.
    if (btn) btn->DisableAnim();
    PlaySound(SFX::clickSFX);
    btn = &button;
    curItem = item;
    curCtrl = PetController::Instance->GetCurrentCtrl(curRoom, curItem);
    // At least 1, because StepFurniture divides by it and a place without variants would otherwise
    // divide by zero.
    itemStorage = std::max(1, PetController::Instance->GetStorageLength(curRoom, curItem));
    // Starts from the variant standing in the room, or from the saved choice when the place has no
    // controller.
    curID = curCtrl ? curCtrl->curID() : PrefInfo::GetBuilding(curRoom, curItem);
    button.EnableAnim();
    curName = WithoutPoint(t.name);
    ShowDetail();
}

// Shows one of three states: for sale with both prices, usable but not chosen, or chosen. Names
// count from 1, so variant 0 of "Sofa" reads "Sofa 1".
void FurniturePanel::ShowDetail() {
    furName->SetText(fmt::format("{} {}", curName, curID + 1));
    curData = PetController::Instance->GetData(curRoom, curItem, curID);
    const bool usable = PrefInfo::isUnlockBItem(curRoom, curItem, curID) || curData.isFree;
    buyBtn->SetActive(!usable);
    if (usable) {
        const bool chosen = PrefInfo::GetBuilding(curRoom, curItem) == curID;
        chooseBtn->SetActive(!chosen);
        selectedBtn->SetActive(chosen);
    } else {
        chooseBtn->SetActive(false);
        selectedBtn->SetActive(false);
        gemText->SetText(curData.priceGem);
        adText->SetText(VideoCount(PrefInfo::GetAdWatchItem(curRoom, curItem, curID), curData.requireAD));
    }
    detailBox->SetActive(true);
}

void FurniturePanel::OnNextFurniture() {
    StepFurniture(1);
}

void FurniturePanel::OnPreviousFurniture() {
    StepFurniture(-1);
}

// Puts the variant in the room as a preview, owned or not, without saving it. With 5 variants, a
// step back from 0 gives (0 - 1 + 5) % 5 = 4, and a step on from 4 gives 0.
void FurniturePanel::StepFurniture(int step) {
    if (!Click(canClick)) return;
    curID = (curID + step + itemStorage) % itemStorage;
    PetController::Instance->ChangeItem(curRoom, curItem, curID);
    ShowDetail();
}

// ClickOnce closes the clicks for the length of the purchase, so each way out has to open them
// again; on success UnlockFurniture does it.
void FurniturePanel::OnClickBuyGem() {
    if (!ClickOnce(canClick)) return;
    // A variant that is already the player's is never paid for again.
    if (PrefInfo::isUnlockBItem(curRoom, curItem, curID) || curData.isFree) {
        canClick = true;
        return;
    }
    if (PayGems(curData.priceGem, this)) {
        UnlockFurniture();
    } else {
        canClick = true;
    }
}

// A variant just unlocked is chosen at once, so the player need not press the choose button as
// well.
void FurniturePanel::UnlockFurniture() {
    PrefInfo::SetUnlockBItem(curRoom, curItem, curID);
    OnSelectedFur();
    canClick = true;
}

// Static and fed by arguments, so a video still counts when the panel has gone. With 2 required,
// the first saves 1 and returns false; the second saves 2, unlocks the variant and returns true.
bool FurniturePanel::CountVideo(int roomID, int itemID, int id, int required) {
    const int watched = PrefInfo::GetAdWatchItem(roomID, itemID, id) + 1;
    PrefInfo::SetAdWatchItem(roomID, itemID, id, watched);
    if (watched < required) return false;
    PrefInfo::SetUnlockBItem(roomID, itemID, id);
    return true;
}

void FurniturePanel::OnWatchAd() {
    if (!Click(canClick)) return;
    const int room = curRoom;
    const int item = curItem;
    const int id = curID;
    // Room, place, variant and number of videos are copied now, as the arrows may change the
    // members before the video ends.
    const int required = curData.requireAD;
    GrantAfterVideo(
        [self = Ref(this), room, item, id, required] {
            if (PrefInfo::isUnlockBItem(room, item, id)) return;
            const bool unlocked = CountVideo(room, item, id, required);
            // The box may have moved on to another variant during the video; it then only counts.
            if (!self || self->curRoom != room || self->curItem != item || self->curID != id) return;
            // Reached when the box still stands on the same variant. After a move elsewhere, the
            // count and any unlock are saved but the variant is not chosen.
            if (unlocked) {
                self->UnlockFurniture();
            } else {
                self->adText->SetText(VideoCount(PrefInfo::GetAdWatchItem(room, item, id), required));
            }
        },
        "Reward_Buiding");
}

void FurniturePanel::OnClickSelected() {
    if (!Click(canClick)) return;
    OnSelectedFur();
}

// Works on the current room, place and variant, which the caller must have found usable: nothing
// here checks for an unlock. The buttons are set directly, as the variant on show is now the
// chosen one.
void FurniturePanel::OnSelectedFur() {
    PlaySound(SFX::coinSFX);
    PrefInfo::SetBuilding(curRoom, curItem, curID);
    buyBtn->SetActive(false);
    chooseBtn->SetActive(false);
    selectedBtn->SetActive(true);
    if (const std::string name = EventName(curRoom, curItem, curID); !name.empty()) FireBaseManager::LogEvent(name);
}

// The order matters: Deactive releases the furniture first, then the pet hidden in SetUp comes
// back, and the home screen opens last.
void FurniturePanel::OnClickHome() {
    if (!ClickOnce(canClick)) return;
    Deactive();
    PetController::Instance->ShowPet();
    Home::Instance->SetUp();
    Home::Instance->Show();
}

// The early return keeps a second call from releasing the furniture again. PetController is tested
// because it may already be gone when the panel closes.
void FurniturePanel::Deactive() {
    if (IsDeactivated()) return;
    if (PetController::Instance) PetController::Instance->DoReleasAll();
    NewPanel<FurniturePanel>::Deactive();
}

// A marker's button

void FurnitureBtn::Describe(Schema<FurnitureBtn>& schema) {
    schema.Field("roomID", &FurnitureBtn::roomID);
    schema.Field("itemID", &FurnitureBtn::itemID);
    schema.Field("anim", &FurnitureBtn::anim);
    schema.Field("img", &FurnitureBtn::img);
    schema.Action("OnClick", &FurnitureBtn::OnClick);
}

void FurnitureBtn::Awake() {
    anim->SetEnabled(false);
}

// Hands over the parent because its name, less "Point", becomes the title in the detail box. A
// button without a parent does nothing.
void FurnitureBtn::OnClick() {
    if (FurniturePanel::Instance && Object().Parent() != nullptr) {
        FurniturePanel::Instance->OnClickItem(itemID, *Object().Parent(), *this);
    }
}

void FurnitureBtn::EnableAnim() {
    img->color = enbaleColor;
    anim->SetEnabled(true);
}

void FurnitureBtn::DisableAnim() {
    img->color = kWhite;
    anim->SetEnabled(false);
    // Stopping the animator does not undo a scale it has set, so the size is put back by hand.
    Object().SetLocalScale(1);
}

// A marker

void PointFurniture::SetUp() {
    // The parts are found by position: line, dot and preview must stay the first three children,
    // in that order.
    line = &Object().Child(0);
    dot = &Object().Child(1);
    preview = &Object().Child(2);
    originalPos = preview->LocalPosition();
    // With the pivot at the middle of the bottom edge, scaling the height makes the line grow
    // upwards from its foot.
    line->SetPivot({0.5f, 0});
    isSetUp = true;
    ResetPos();
}

// Folds the marker up: the preview shrinks to nothing on the dot and the line loses its height but
// keeps its width. Before SetUp the parts are unknown, so the call does nothing.
void PointFurniture::ResetPos() {
    if (!isSetUp || !line) return;
    preview->SetLocalPosition(dot->LocalPosition());
    preview->SetLocalScale(0);
    line->SetLocalScale(Vec2{1, 0});
}

void PointFurniture::Show() {
    if (!Object().ActiveInHierarchy()) return;
    // Tweens left from an earlier showing would pull the same objects towards other values, so
    // they are stopped first.
    Tweens::Cancel(*line);
    Tweens::Cancel(*preview);
    Object().SetActive(true);
    Tweens::MoveLocal(*preview, originalPos, kGrowSeconds);
    // The preview overshoots to 1.1 in 0.15 s and settles to 1 in 0.05 s, ending with the 0.2 s
    // move and the line. The callback holds a Ref and tests it, as the preview may be gone by
    // then.
    Tweens::Scale(*preview, kPopScale, kPopSeconds).OnComplete([preview = preview] {
        if (preview) Tweens::Scale(*preview, 1, kSettleSeconds);
    });
    Tweens::Scale(*line, Vec2{1}, kGrowSeconds);
}

}  // namespace slurpkin
