/*
 * Extends the home screen with the pet's rooms, item box, light and potion offers. ShowRoom is the
 * hub: it resets the light, the dream and the offer, then has SetUpBox rebuild `items`, and
 * ShowItem loads and draws the current entry. A tap on that entry feeds the pet, or spends a free
 * use, a video or gems to spawn a toy or soap, which StartCountTime then puts on a timer. Needs
 * reported to ShowDreamEnergy queue up in `buildingID`, and LateUpdate works on the front one.
 * Deactive undoes all that is running and stores the leave time.
 */
#include "pet/home/HomePet.h"

#include <algorithm>
#include <utility>

#include "ads/adapter/IronSouceManager.h"
#include "core/data/DataManager.h"
#include "core/dialogs/MessagePanel.h"
#include "core/kit/AddressManager.h"
#include "core/kit/Click.h"
#include "core/kit/MixArray.h"
#include "core/kit/Navigation.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "core/services/MasterControl.h"
#include "core/session/Controller.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet/home/EnergyBtn.h"
#include "pet/needs/EmoBar.h"
#include "pet/needs/NeedDrain.h"
#include "pet/needs/Needs.h"
#include "pet/needs/PetController.h"
#include "pet/shops/DressPanel.h"
#include "pet/shops/FurniturePanel.h"
#include "pet/shops/InventoryPanel.h"
#include "pet/shops/ShopKit.h"
#include "pet/shops/ShopPanel.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "play/drink/IngameController.h"
#include "play/drink/MonsterSoundController.h"

namespace slurpkin {
namespace {

// Toys and foods share the number 0, so the kind alone does not tell them apart; the room does.
// Kinds 0 and 1 also serve as keys to the stored food and drink stock.
constexpr int kToy = 0;
constexpr int kFood = 0;
constexpr int kDrink = 1;
constexpr int kSoap = 2;
// The two needs that ShowDreamEnergy accepts; others are ignored there.
constexpr int kFoodNeed = 1;
constexpr int kEnergyNeed = 3;
constexpr float kDrinkVoiceVolume = 1.4f;
constexpr float kThemeVolume = 0.5f;
constexpr float kRewardSoundDelay = 0.1f;
// Preference key that stays 0 until the house has been shown once.
constexpr std::string_view kFirstShow = "FIRSTSHOWHOMEPET";

}  // namespace

SLURPKIN_COMPONENT(HomePet);

void HomePet::Describe(Schema<HomePet>& schema) {
    // Brings in what Home describes, so its fields and buttons are not listed again here.
    schema.Base<Home>();
    schema.Field("buildingBtns", &HomePet::buildingBtns);
    schema.Field("selectFrame", &HomePet::selectFrame);
    schema.Field("emoBar", &HomePet::emoBar);
    schema.Field("itemBox", &HomePet::itemBox);
    schema.Field("itemMain", &HomePet::itemMain);
    schema.Field("animItem", &HomePet::animItem);
    schema.Field("ad", &HomePet::ad);
    schema.Field("price", &HomePet::price);
    schema.Field("priceText", &HomePet::priceText);
    schema.Field("amountText", &HomePet::amountText);
    schema.Field("loadingIMG", &HomePet::loadingIMG);
    schema.Field("itemEmpty", &HomePet::itemEmpty);
    schema.Field("itemArrows", &HomePet::itemArrows);
    schema.Field("spawnRemainTime", &HomePet::spawnRemainTime);
    schema.Field("ligthBtn", &HomePet::ligthBtn);
    schema.Field("ligthSwitch", &HomePet::ligthSwitch);
    schema.Field("dayLigth", &HomePet::dayLigth);
    schema.Field("nightLigth", &HomePet::nightLigth);
    schema.Field("group", &HomePet::group);
    schema.Field("dream", &HomePet::dream);
    schema.Field("dreamAd", &HomePet::dreamAd);
    schema.Field("dreamDelay", &HomePet::dreamDelay);
    schema.Field("spinImg", &HomePet::spinImg);
    schema.Field("spinIOS", &HomePet::spinIOS);
    schema.Field("eBtn", &HomePet::eBtn);
    schema.Field("eAdsIcon", &HomePet::eAdsIcon);
    schema.Field("eImage", &HomePet::eImage);
    schema.Field("delayShowDreamAd", &HomePet::delayShowDreamAd);
    schema.Field("presentBtn", &HomePet::presentBtn);
    schema.Field("treasureBtn", &HomePet::treasureBtn);
    schema.Optional("treasureSke", &HomePet::treasureSke);
    schema.Action("OnClickRoom", &HomePet::OnClickRoom);
    schema.Action("OnClickFurniture", &HomePet::OnClickFurniture);
    schema.Action("OnClickDress", &HomePet::OnClickDress);
    schema.Action("OnClickShop", &HomePet::OnClickShop);
    schema.Action("OnClickInventory", &HomePet::OnClickInventory);
    schema.Action("OnClickDrinkNew", &HomePet::OnClickDrinkNew);
    schema.Action("OnClickNextItem", &HomePet::OnClickNextItem);
    schema.Action("OnClickPreviousItem", &HomePet::OnClickPreviousItem);
    schema.Action("OnClickItem", &HomePet::OnClickItem);
    schema.Action("OnClickLightMode", &HomePet::OnClickLightMode);
    schema.Action("OnClickWatchAdEnergy", &HomePet::OnClickWatchAdEnergy);
    schema.Action("OnClickWatchAdTreasureGem", &HomePet::OnClickWatchAdTreasureGem);
    schema.Action("OnClickWatchAdSpecialPresent", &HomePet::OnClickWatchAdSpecialPresent);
}

// Whole milliseconds from a default DateTime to now, so houses made at different milliseconds get
// different seeds.
uint64_t HomePet::ClockSeed() {
    return static_cast<uint64_t>((Now() - DateTime()).TotalMilliseconds());
}

// Null when the current home is not a HomePet, so callers must test the result.
HomePet* HomePet::Current() {
    return dynamic_cast<HomePet*>(Home::Instance.Get());
}

// Coming back and going away

void HomePet::SetUp() {
    spinImg->sprite = spinIOS;
    if (IngameController::Instance) IngameController::Instance->HideAll();
    // The meters drained the needs live while the house was showing; the drain since the leave time must not be
    // applied on top of that.
    if (Object().ActiveInHierarchy()) PrefInfo::SetLogOutTime();
    PetController::Instance->SetUp();
    // Does nothing until Show has read the pet flow setting, as `isNewflow` starts out false.
    HideDreamEnergy();
    emoBar->SetBar();
    ShowRoom(rooms::kLivingRoom);
    // Comes last because it sets the menu's lock, and the ShowRoom call above starts an item load
    // that changes `canClick` too.
    Home::SetUp();
}

void HomePet::Show() {
    // Read once per Show and kept for LateUpdate and the offer methods, so a changed setting takes
    // effect the next time the house is shown.
    isNewflow = PrefInfo::isNewPetFlow();
    Home::Show();
    const bool firstShow = Prefs::GetInt(kFirstShow) == 0;
    if (firstShow) Prefs::SetInt(kFirstShow, 1);
    // The animation runs on the first visit only and stops for good at the first accepted tap on
    // the item or its arrows.
    animItem->SetEnabled(firstShow);
    // The first Show of this object asks for no interstitial; each later one is a return to the
    // house and does.
    if (!isStart) {
        AskForInterstitial();
        if (IronSouceManager::Instance) IronSouceManager::Instance->ReLoadCollapBanner();
    }
    isStart = false;
}

void HomePet::Deactive() {
    // Only a house that was showing was left: before the first set-up there is nothing to come back to.
    const bool wasShowing = Object().ActiveSelf();
    // Switches the object off, so `wasShowing` has to be read before it. A second Deactive in a
    // row finds the house inactive and leaves the stored leave time as it was.
    Home::Deactive();
    StopDream();
    doCount.Stop();
    ShowRoom(rooms::kLivingRoom);
    // The countdown normally releases this object when it ends. It was stopped above, so the
    // release has to happen here.
    AddressManager::ReleasInstance(curItemObj);
    curItemObj = nullptr;
    if (wasShowing) PrefInfo::SetLogOutTime();
    PetController::Instance->ClearBubble();
    PetController::Instance->DestroyBallon();
}

// Rooms

void HomePet::OnClickRoom(int id) {
    if (!Click(canClick)) return;
    ShowRoom(id);
    Controller::Instance->SetUseAdBreak(true);
    MasterControl::Instance->ShowInterstitialAd(nullptr, false, false);
}

void HomePet::ShowRoom(int id) {
    // Set before the box is built, because ShowItem and ShowCurItem read the room from here.
    curRoom = id;
    // Each room change puts the button, the group and the dream back to their daytime look.
    ligthBtn->sprite = dayLigth;
    group->alpha = 1;
    dream->SetActive(false);
    HideDreamEnergy();
    StopDream();
    PetController::Instance->ShowRoom(id);
    // `id` must be 0 to 3; `at` throws for any other value.
    GameObject& button = *buildingBtns.at(static_cast<size_t>(id));
    selectFrame->SetParent(&button);
    // As the first child the frame sits behind the button's other children. Scale and position are
    // reset because it has just come from another button.
    selectFrame->SetSiblingIndex(0);
    selectFrame->SetLocalScale(1);
    selectFrame->SetLocalPosition(Vec2{0});
    ligthSwitch->SetActive(id == rooms::kBedroom);
    if (id == rooms::kBedroom) {
        itemBox->SetActive(false);
    } else {
        SetUpItemBox(id);
    }
}

// The menu of the house's own screens

template <class Screen, class... Args>
void HomePet::OpenScreen(Args... args) {
    // Deactive runs before the new screen opens, so the item that is out is released and the leave
    // time stored by then. The ad is asked for last, with the screen already open.
    if (!ClickOnce(canClick)) return;
    Deactive();
    PanelManager::Open<Screen>(args...);
    AskForInterstitial();
}

void HomePet::OnClickFurniture() {
    OpenScreen<FurniturePanel>();
}

void HomePet::OnClickDress() {
    OpenScreen<DressPanel>();
}

void HomePet::OnClickShop() {
    OpenScreen<ShopPanel>(0);
}

void HomePet::OnClickInventory() {
    OpenScreen<InventoryPanel>();
}

void HomePet::OnClickDrinkNew() {
    if (!canClick || isStarted) return;
    canClick = false;
    // Brings back the drink scene, which SetUp hid with HideAll, before the game is set up in it.
    if (IngameController::Instance) IngameController::Instance->ShowAnimVisibleIn();
    GameController::Instance->SetUp(0, GameMode::Mode0, false, false);
    MonsterSoundController::Instance->PlayRandomSFX(kDrinkVoiceVolume);
    SoundManager::Instance->StopMusic();
    SoundManager::Instance->PlayMusic(SFX::theme, kThemeVolume);
    Deactive();
}

// The item box

void HomePet::SetUpItemBox(int tab) {
    switch (tab) {
        case rooms::kLivingRoom:
            SetUpBoxToy();
            break;
        case rooms::kKitchen:
            SetUpBoxFood();
            break;
        case rooms::kBathroom:
            SetUpBoxBath();
            break;
        case rooms::kBedroom:
            // Leaves before the box is switched on; the bedroom has the light switch in its place.
            return;
        default:
            curItem = 0;
            items.clear();
            itemMain->sprite = {};
            break;
    }
    itemBox->SetActive(true);
}

void HomePet::SetUpBox(void (HomePet::*creatList)()) {
    curItem = 0;
    // The list builders only append, so old entries must go first. `curItem` is reset with them,
    // since an index into the old list means nothing in the new one.
    items.clear();
    (this->*creatList)();
    ShowItemAgain();
}

// Lists each toy even with no free uses left, because ShowItem then offers it for a video or gems.
// `id` is the index in the catalogue and is what the saved counts and the spawn call use.
void HomePet::CreatListToy() {
    const auto& toys = DataManager::Instance->LivingToy().datas;
    for (int id = 0; id < std::ssize(toys); ++id) {
        items.push_back({kToy, id, toys[id].iconAsset, PrefInfo::GetFreeUseItem(rooms::kLivingRoom, id), toys[id].isAD,
                         toys[id].coinPrice});
    }
}

void HomePet::CreatListBath() {
    const auto& soaps = DataManager::Instance->BathItem().datas;
    for (int id = 0; id < std::ssize(soaps); ++id) {
        // Built like a toy, but the free uses are stored under the bathroom.
        items.push_back({kSoap, id, soaps[id].iconAsset, PrefInfo::GetFreeUseItem(rooms::kBathroom, id), soaps[id].isAD,
                         soaps[id].coinPrice});
    }
}

void HomePet::CreatListFood() {
    // Food and drink ids both start at 0, so an entry is identified by kind and id together.
    const std::pair<int, const ShopData*> kinds[] = {{kFood, &DataManager::Instance->FoodData()},
                                                     {kDrink, &DataManager::Instance->DrinkData()}};
    for (const auto& [kind, data] : kinds) {
        for (int id = 0; id < std::ssize(data->datas); ++id) {
            const int stock = PrefInfo::GetAmountItem(kind, id);
            // Unlike toys, food that has run out is left out. The entry has no video or price
            // because the box only hands out what is in stock.
            if (stock > 0) items.push_back({kind, id, data->datas[id].iconAsset, stock, false, 0});
        }
    }
    // A fresh order each time the kitchen opens.
    MixArray::SortByDrawnKeys(items, [this] { return rng.Value(); });
}

Task<> HomePet::ShowItem(int item) {
    // All the marks are hidden first, so those of the previous item do not linger while the next
    // picture loads.
    ad->SetActive(false);
    price->SetActive(false);
    amountText->Object().SetActive(false);
    loadingIMG->Object().SetActive(false);
    // An index outside the list is treated like an empty box. That path returns without touching
    // `canClick`.
    const bool nothing = items.empty() || item < 0 || item >= std::ssize(items);
    // An empty box says so with its own picture, and has nothing to flip through.
    itemEmpty->SetActive(nothing);
    itemArrows->SetActive(!nothing);
    if (nothing) {
        itemMain->sprite = {};
        itemMain->Object().SetActive(false);
        co_return;
    }
    // Locks taps until the picture has loaded, so the current item cannot be used or changed by a
    // tap in between.
    canClick = false;
    // The entry is copied and the room noted before the wait, because `items` may be rebuilt and
    // `curRoom` changed while the picture loads. A reference into the list could dangle by then.
    const ItemInteract entry = items[item];
    const int room = curRoom;
    const Sprite sprite = co_await AddressManager::LoadAssync(entry.icon);
    // With no uses left the video or price mark appears, or both. A single one shows just its
    // picture, and three show "x3".
    if (entry.amount <= 0) {
        ad->SetActive(entry.isAd);
        price->SetActive(entry.coinPrice > 0);
        priceText->SetText(entry.coinPrice);
    } else if (entry.amount > 1) {
        amountText->Object().SetActive(true);
        amountText->SetText("x" + std::to_string(entry.amount));
    }
    // The ring belongs to the entry whose object is out. Flipping to another item hides it, and
    // flipping back shows it again.
    loadingIMG->Object().SetActive(IsCounting() && countTab == room && countItem == item);
    shownSprite = sprite;
    itemMain->sprite = sprite;
    itemMain->Object().SetActive(true);
    // In the kitchen the plate brings the food, and its arrival lets the box be used again.
    if (room == rooms::kKitchen && PetController::Instance->Building()) {
        PetController::Instance->OnShowDisk(sprite, entry.itemID, entry.id);
    } else {
        canClick = true;
    }
}

void HomePet::ShowCurItem() {
    // Rebuilding reads stock and free uses afresh and goes back to the first entry.
    if (curRoom != rooms::kBedroom) SetUpItemBox(curRoom);
    canClick = true;
}

void HomePet::OnClickNextItem() {
    if (!Click(canClick) || items.empty()) return;
    animItem->SetEnabled(false);
    // Wraps at the end: with three entries, 2 goes to (2 + 1) % 3 = 0. The test for an empty list
    // above also keeps this from dividing by zero.
    curItem = (curItem + 1) % static_cast<int>(items.size());
    ShowItemAgain();
}

void HomePet::OnClickPreviousItem() {
    if (!Click(canClick) || items.empty()) return;
    animItem->SetEnabled(false);
    // Zero is handled apart because -1 % size would stay negative in C++.
    curItem = curItem == 0 ? static_cast<int>(items.size()) - 1 : curItem - 1;
    ShowItemAgain();
}

// The object is checked as well, since it can be gone while the routine is still running.
bool HomePet::IsCounting() const {
    return doCount.IsRunning() && curItemObj;
}

void HomePet::OnClickItem() {
    if (!Click(canClick)) return;
    animItem->SetEnabled(false);
    // The shown item is already out, so a tap on it does nothing until its time is up.
    if (IsCounting() && loadingIMG->Object().ActiveSelf()) return;
    if (items.empty()) {
        // Only the kitchen points to the shop when its box is empty; in the other rooms the tap
        // ends here.
        if (curRoom == rooms::kKitchen) {
            PanelManager::GetPanel<MessagePanel>([self = Ref(this)](MessagePanel& panel) {
                panel.SetUp("No food or drink left to feed! \nGo to Shop", "MESSAGE", false, [self] {
                    if (self) self->OnClickShop();
                });
            });
        }
        return;
    }
    if (curRoom == rooms::kKitchen) return OnFeedPet();
    // A second spawn would be dropped by the room, so it must not be paid for either.
    if (PetController::Instance->IsSpawningItem(curRoom)) return;
    ItemInteract& entry = items[curItem];
    // The marks that ShowItem set decide how the item is obtained. The video is tested first, so
    // it wins over a price when both are shown.
    if (ad->ActiveSelf()) {
        GrantAfterVideo(
            [self = Ref(this), room = curRoom, id = entry.id] {
                // The player may have changed rooms during the video, so the spawn happens only if
                // the room is still the same. The id was captured at the tap, so flipping through
                // the box does not change what is given.
                if (self && self->curRoom == room) PetController::Instance->SpawnItem(room, id);
            },
            curRoom == rooms::kLivingRoom ? "Reward_Toy" : "");
    } else if (!price->ActiveSelf()) {
        // Three free uses become two, in the list and in the store, and the box then shows "x2".
        // An entry with no uses, video or price skips this and spawns at no cost.
        if (entry.amount > 0) {
            --entry.amount;
            PrefInfo::SetFreeUseItem(curRoom, entry.id, entry.amount);
            ShowItemAgain();
        }
        SpawnCurrent();
    } else if (PayGems(entry.coinPrice, nullptr)) {
        SpawnCurrent();
    }
}

void HomePet::SpawnCurrent() {
    PetController::Instance->SpawnItem(curRoom, items[curItem].id);
}

void HomePet::OnFeedPet() {
    // Other classes can call this directly, so the list and the index are checked again.
    if (items.empty() || curItem >= std::ssize(items)) return;
    ItemInteract& entry = items[curItem];
    // The stock may have changed elsewhere (the storage sells) since the box was built.
    const int stock = PrefInfo::GetAmountItem(entry.itemID, entry.id);
    // With a stock of 3 the pet is fed and 2 is stored. With a stock of 1 it is fed, 0 is stored
    // and the entry goes. With none left, nothing is fed and only the outdated entry is removed.
    if (stock > 0) {
        PetController::Instance->OnFeedPet(entry.itemID, entry.id);
        PrefInfo::SetAmountItem(entry.itemID, entry.id, stock - 1);
    }
    if (stock <= 1) {
        // The erase invalidates `entry`, which is why its amount is updated only in the other
        // branch.
        items.erase(items.begin() + curItem);
        curItem = 0;
    } else {
        entry.amount = stock - 1;
    }
    ShowItemAgain();
}

void HomePet::StartCountTime(GameObject& itemObj) {
    curItemObj = &itemObj;
    // Remembers the room and index the item came from, so ShowItem and CountDown can tell whether
    // the box still shows it.
    countTab = curRoom;
    countItem = curItem;
    loadingIMG->Object().SetActive(true);
    loadingIMG->fillAmount = 1;
    // The old countdown must stop first, or two routines would move the same ring.
    doCount.Stop();
    doCount = StartTask(CountDown(&itemObj, curRoom, curItem));
}

Task<> HomePet::CountDown(Ref<GameObject> itemObj, int room, int item) {
    // Ends when the time runs out or the object disappears. With the default 15 seconds, 3 seconds
    // gone leaves 12, and the ring stands at 12 / 15 = 0.8. The floor of zero covers the last
    // frame, which can overshoot.
    float left = spawnRemainTime;
    while (left >= 0 && itemObj) {
        co_await NextFrame();
        left -= Time::DeltaTime();
        loadingIMG->fillAmount = std::max(0.0f, left / spawnRemainTime);
    }
    AddressManager::ReleasInstance(itemObj);
    // If the box has moved on to another room or item, the ring is no longer this countdown's to
    // hide.
    if (curRoom == room && curItem == item) loadingIMG->Object().SetActive(false);
}

// Light and sleep

void HomePet::OnClickLightMode() {
    if (!Click(canClick)) return;
    // The controller flips the light first, so the state read next is the new one.
    PetController::Instance->OnSwitchLigth();
    const bool on = PetController::Instance->isLight();
    ligthBtn->sprite = on ? dayLigth : nightLigth;
    // Cancels a dream still waiting for its delay, so turning the light back on in time keeps the
    // room from fading out.
    StopDream();
    if (on) {
        group->alpha = 1;
        dream->SetActive(false);
        dreamAd->SetActive(false);
        // The two names are swapped in the reports that the analytics already hold.
        FireBaseManager::LogEvent("Light_Off");
    } else {
        doShowDream = StartRoutine(ShowDream());
        FireBaseManager::LogEvent("Light_On");
    }
}

Task<> HomePet::ShowDream() {
    co_await Delay(dreamDelay);
    // The dream takes the place of the offer, and UpdatePotionOffer stays idle while the dream is
    // active.
    HideDreamEnergy();
    group->alpha = 0;
    dream->SetActive(true);
}

void HomePet::StopDream() {
    doShowDream.Stop();
}

// The potion offer for an empty food or energy need

void HomePet::ShowDreamEnergy(unsigned char need) {
    if (!isNewflow || (need != kFoodNeed && need != kEnergyNeed)) return;
    // Each need is queued at most once. The preview is always of the front: if food waits and
    // energy is added, the queue is 1, 3 and the picture stays on food.
    if (std::ranges::find(buildingID, need) == buildingID.end()) {
        buildingID.push_back(need);
        SetPreviewEnergy();
    }
    showDream = true;
}

void HomePet::SetDreamObj(EnergyBtn& button) {
    dreamEnergy = &button;
}

void HomePet::SetPreviewEnergy() {
    showDream = false;
    if (buildingID.empty()) return;
    eImage->sprite = DataManager::Instance->GetEnergySprite(buildingID.front());
    // Restarts the delay, so each offer waits its full time before it appears.
    countTime = 0;
    showDream = true;
}

// Hides the button but keeps the queue, so a need still waiting is offered again after the delay.
void HomePet::HideDreamEnergy() {
    if (!isNewflow) return;
    countTime = 0;
    eBtn->SetActive(false);
    eBtn->SetLocalScale(0);
    if (dreamEnergy) dreamEnergy->Hide();
}

void HomePet::UpdateAdsIconEnergy() {
    if (buildingID.empty()) return;
    // No potion of this kind in stock means it must be earned with a video. The tap and the reward
    // both go by this icon.
    eAdsIcon->SetActive(PrefInfo::GetAmountFoodEnergy(buildingID.front()) <= 0);
}

void HomePet::UpdatePotionOffer() {
    if (dream->ActiveSelf() || !showDream || buildingID.empty()) return;
    countTime += Time::DeltaTime();
    // Holds the offer back until `delayShowDreamAd` has passed and a button has been registered
    // through SetDreamObj.
    if (countTime < delayShowDreamAd || !dreamEnergy) return;
    const int need = buildingID.front();
    if (!eBtn->ActiveSelf()) {
        dreamEnergy->SetMainIcon(eImage->sprite, need);
        UpdateAdsIconEnergy();
        eBtn->SetActive(true);
        eBtn->SetLocalScale(1);
    } else if (PrefInfo::EmoBuilding(need) > 0) {
        // Refilled another way, by sleep or a meal.
        buildingID.erase(buildingID.begin());
        HideDreamEnergy();
        SetPreviewEnergy();
    }
}

void HomePet::OnClickWatchAdEnergy() {
    if (!Click(canClick) || buildingID.empty()) return;
    // Without the video icon a potion is in stock and is used at once.
    if (!eAdsIcon->ActiveSelf()) return OnRewardFullEngery();
    // Only picks the name passed along with the video; the reward reads the front of the queue
    // when it runs.
    const int need = buildingID.front();
    GrantAfterVideo(
        [self = Ref(this)] {
            if (self) self->OnRewardFullEngery();
        },
        need == kFoodNeed ? "Reward_Magicpotion_1" : "Reward_Magicpotion_2");
}

void HomePet::OnRewardFullEngery() {
    // The queue can empty while a video plays, so it is checked again.
    if (buildingID.empty()) return;
    SoundManager::Instance->PlaySFX(SFX::rewardSFX, 1, kRewardSoundDelay);
    const int need = buildingID.front();
    // A potion leaves the stock only if no video was watched for it, and the count never drops
    // below 0.
    if (!eAdsIcon->ActiveSelf()) {
        PrefInfo::SetAmountFoodEnergy(need, std::max(0, PrefInfo::GetAmountFoodEnergy(need) - 1));
    }
    PetController::Instance->PlayEnergyEffect(need);
    // Stored before UpdateEmo, so that the refresh comes after the need is full.
    PrefInfo::SetEmoBuilding(need, kFullNeed);
    PetController::Instance->UpdateEmo(need);
    // Removed before SetPreviewEnergy, so the next need in the queue comes up and not the one just
    // filled.
    buildingID.erase(buildingID.begin());
    HideDreamEnergy();
    SetPreviewEnergy();
}

void HomePet::LateUpdate() {
    // Offers, timed gifts and balloons belong to the new pet flow, so nothing here runs without
    // it.
    if (!isNewflow) return;
    UpdatePotionOffer();
    UpdateTimedGifts();
    UpdateBallon();
}

}  // namespace slurpkin
