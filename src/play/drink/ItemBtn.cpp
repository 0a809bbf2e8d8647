/*
 * Runs one button of the item grid, from showing an item to choosing it. SetUp keeps the item, and
 * SetUnlock picks its badge: video, coins, kitchen, or none once it is unlocked. OnClick goes by
 * the active badge and not by the item, so the badges must stay true to its state. Videos and
 * payments add to one saved count, and the one that completes it ends in OnSelected, which saves
 * the choice, moves the grid's single selection frame here and tells the creature.
 */
#include "play/drink/ItemBtn.h"

#include <array>
#include <string>
#include <string_view>

#include "ads/panels/BuyCoinPanel.h"
#include "ads/rules/MasterAdsController.h"
#include "core/data/TypeItems.h"
#include "core/kit/AddressManager.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "core/services/MasterControl.h"
#include "core/wallet/CoinManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "play/drink/IngameController.h"
#include "play/drink/ListController.h"
#include "play/drink/MonsterSoundController.h"
#include "play/drink/NewGameUI.h"
#include "play/drink/NewModePanel.h"

namespace slurpkin {
namespace {

/// Set when the kitchen has first been offered to the player.
constexpr std::string_view kKitchenOffered = "FirstShowNewMode";

/// How the analytics events name each item type.
constexpr std::array<std::string_view, kItemTypeCount> kEventWords = {"Cup",   "Flavour", "Topping", "Straw",
                                                                      "Table", "BackGr",  "Monster"};

// A type out of range gives an empty name, which LogEventSelect takes as a sign to log nothing.
// With "Play_", type 2 gives "Play_Topping" and type -1 an empty string.
std::string EventName(std::string_view prefix, int type) {
    const std::string_view word = type >= 0 && type < kItemTypeCount ? kEventWords[type] : std::string_view{};
    return word.empty() ? std::string{} : std::string(prefix) + std::string(word);
}

/// One video or payment more toward `item`; true when that unlocks it. A count that has passed what the item needs,
/// after a change of its table, unlocks it too.
bool CountTowardUnlock(const DataItems& item) {
    // The new count is saved even when it falls short, so progress is kept between taps. With
    // adsRequire at 3, a stored 1 becomes 2 and returns false; the next call stores 3 and unlocks.
    const int count = PrefInfo::GetAdItem(item.type, item.id) + 1;
    PrefInfo::SetAdItem(item.type, item.id, count);
    if (count < item.adsRequire) return false;
    PrefInfo::SetisUnlockedItem(item.type, item.id);
    return true;
}

}  // namespace

SLURPKIN_COMPONENT(ItemBtn);

void ItemBtn::Describe(Schema<ItemBtn>& schema) {
    schema.Field("icon", &ItemBtn::icon);
    schema.Field("frame", &ItemBtn::frame);
    schema.Field("ads", &ItemBtn::ads);
    schema.Field("money", &ItemBtn::money);
    schema.Field("lockObj", &ItemBtn::lockObj);
    schema.Field("priceText", &ItemBtn::priceText);
    schema.Field("adText", &ItemBtn::adText);
    schema.Action("OnClick", &ItemBtn::OnClick);
}

bool ItemBtn::IsOffered(const DataItems& item) {
    if (item.isNoel && !PrefInfo::isNoel()) return false;
    if (!item.isKitchen) return true;
    // A kitchen item needs all three: the kitchen in use, its mode unlocked, and the offer already
    // made.
    return PrefInfo::isUsingKitchen() && PrefInfo::IsUnlockLRmode() && Prefs::GetInt(kKitchenOffered) != 0;
}

Task<> ItemBtn::SetUp(ItemHandle item, SpriteAtlas atlas, Ref<ListController> owner) {
    ClearOldData();
    // A skipped item leaves no trace of the last one, for a video that may still be on its way.
    data = nullptr;
    // Kept before the early return below, so that a button whose first item is skipped still has
    // its list when it is reused without an owner.
    if (owner) list = owner;
    if (!item || !IsOffered(*item)) co_return;

    data = item;
    SetUnlock();
    if (!item->isKitchen || item->IsUnlock()) {
        icon->sprite = atlas.GetSprite(item->iconName);
    } else {
        lockSprite = co_await AddressManager::LoadAssync(item->lockIcon);
        icon->sprite = lockSprite;
    }
    icon->Object().SetActive(true);
    Object().SetActive(true);
}

void ItemBtn::SetUnlock() {
    if (!data) return;
    if (data->IsUnlock()) {
        ShowBadges(false, false, false);
        frame->sprite = list->GetSpriteUnlock();
        if (PrefInfo::GetCurID(data->type) == data->id) TakeSelectFrame();
        return;
    }
    frame->sprite = list->GetSpriteLock();
    // The order decides when several flags are set: a locked kitchen item shows the lock even if
    // isAd is true, and what is neither costs coins.
    if (data->isKitchen) {
        ShowBadges(false, false, true);
    } else if (data->isAd) {
        ShowBadges(true, false, false);
        ShowCount(PrefInfo::GetAdItem(data->type, data->id));
    } else {
        ShowBadges(false, true, false);
        priceText->SetText(data->price);
    }
}

void ItemBtn::TakeSelectFrame() const {
    GameObject& selectFrame = *list->SelectFrame();
    selectFrame.SetParent(&Object());
    selectFrame.SetLocalPosition({0, 0});
    selectFrame.SetLocalScale(1);
    selectFrame.SetActive(true);
}

// OnClick reads these three states back to decide what a tap does; with all of them off, a tap
// chooses the item.
void ItemBtn::ShowBadges(bool ad, bool coin, bool kitchen) const {
    ads->SetActive(ad);
    money->SetActive(coin);
    lockObj->SetActive(kitchen);
}

void ItemBtn::ShowCount(int count) const {
    // A single video needs no count.
    adText->Object().SetActive(data->adsRequire != 1);
    adText->SetText(std::to_string(count) + "/" + std::to_string(data->adsRequire));
}

void ItemBtn::OnClick() {
    if (NewGameUI::Instance && !NewGameUI::Instance->GetCanClick()) return;
    if (MonsterSoundController::Instance) MonsterSoundController::Instance->PlayRandomSFX(1);
    if (ads->ActiveSelf()) {
        WatchAds();
    } else if (money->ActiveSelf()) {
        OnBuy();
    } else if (lockObj->ActiveSelf()) {
        PanelManager::GetPanel<NewModePanel>([sprite = lockSprite](NewModePanel& panel) {
            panel.SetUp("This item can only claimed through LeftRight Mode!", sprite, "Play Now!", true, false, {});
        });
    } else {
        OnSelected();
    }
}

void ItemBtn::WatchAds() {
    // By the time the video ends the button may show another item, or be gone with its panel: the reward goes to the
    // item that it was asked for.
    const ItemHandle item = data;
    const Ref<ItemBtn> self = this;
    GrantAfterVideo(
        [item, self] {
            if (self && self->data == item) {
                self->UnlockItem();
            } else {
                // Saves the progress alone: choosing or redrawing here would touch a button that
                // shows something else or is gone.
                CountTowardUnlock(*item);
            }
        },
        EventName("ADS_Reward_", item->type));
}

void ItemBtn::OnBuy() {
    // A balance equal to the price is enough: 100 coins buy an item for 100 and leave 0.
    if (CoinManager::Instance->currentCoin() < data->price) {
        PanelManager::Open<BuyCoinPanel>();
        return;
    }
    CoinManager::Instance->AddCoin(-data->price);
    UnlockItem();
}

void ItemBtn::UnlockItem() {
    // The count is already saved at this point, so a short one needs just the new text, such as
    // 1/3 turning to 2/3, and the item stays locked.
    if (!CountTowardUnlock(*data)) {
        ShowCount(PrefInfo::GetAdItem(data->type, data->id));
        return;
    }
    ShowBadges(false, false, false);
    frame->sprite = list->GetSpriteUnlock();
    OnSelected();
}

void ItemBtn::OnSelected() {
    PrefInfo::SetCurID(data->type, data->id);
    TakeSelectFrame();
    if (IngameController::Instance) IngameController::Instance->OnClick(data);
    LogEventSelect();
    ++MasterControl::Instance->adsController->countGame;
}

void ItemBtn::LogEventSelect() const {
    const std::string name = EventName("Play_", data->type);
    if (!name.empty()) FireBaseManager::LogEvent(name + "_" + FireBaseManager::GetLevel(data->id));
}

void ItemBtn::ClearOldData() {
    // The icon lets go of its sprite before the release below, so it is not left holding a
    // released one. OnDestroy comes here too, when icon may be unset.
    if (icon) icon->sprite = {};
    AddressManager::Releas(lockSprite);
}

}  // namespace slurpkin
