/*
 * Draws one of eight shuffled rewards, turns the wheel to it and grants it. SetUp shuffles and
 * shows the panel, OnClickSpin leads to OnSpin, which draws the index before the wheel moves, and
 * the end of the tween calls OnReward. From there a detached Grant routine works on copies: it
 * pays, closes the wheel and waits for one pop-up after another. The index is shared by rewards,
 * slots and angles, so the order of rewards must stand from SetUp until OnReward.
 */
#include "daily/wheels/SpinPetPanel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "core/data/DataManager.h"
#include "core/data/TypeItems.h"
#include "core/dialogs/MessagePanel.h"
#include "core/kit/AddressManager.h"
#include "core/kit/Click.h"
#include "core/kit/MixArray.h"
#include "core/kit/WeightedDraw.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/FlyReward.h"
#include "daily/wheels/SpinControlIOS.h"
#include "daily/wheels/SpinSlot.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "pet/gifts/RewardItemPanel.h"
#include "pet/shops/UpgradePanel.h"
#include "play/drink/IngameController.h"

namespace slurpkin {
namespace {

constexpr float kSpinSeconds = 3;
constexpr float kTurn = 360;
constexpr int kFewestTurns = 2;
constexpr int kMostTurns = 3;
constexpr int kStopFrom = 5;
// OnSpin draws whole degrees from 5 to 39, so the pointer stays at least five degrees off both
// borders of a 45-degree slot.
constexpr int kStopTo = 39;
constexpr int kFlyingIcons = 10;
constexpr int kExchangeCoins = 30;
/// A clothing reward with every set complete.
constexpr std::string_view kNoSetLeftText = "Duplicate items! \nExchange to 200 gem";
// The text above spells out the same 200, so the two must change together.
constexpr int kNoSetLeftGems = 200;
constexpr int kGemsPerDuplicate = 50;
// Two foods and one drink, in the order in which GiveFoodSet fills its arrays.
constexpr int kFoodSetItems = 3;
constexpr int kFood = 0;
constexpr int kDrink = 1;
constexpr int kCharacter = ToInt(TypeItems::monster);

using Reward = SpinPetPanel::RewardPetSpin;
using CloseWheel = std::function<void()>;

// Null while there is no IngameController; the flights are then called with null as their
// creature.
const GameObject* Creature() {
    return IngameController::Instance ? &IngameController::Instance->Object() : nullptr;
}

void PlayReward() {
    PlaySound(SFX::rewardSFX);
}

/// Shows a reward and waits until its pop-up has gone.
Task<> ShowReward(std::vector<Sprite> icons, int amount) {
    // Shared, since the pop-up may report more than once, and after this wait has ended.
    const auto closed = std::make_shared<bool>(false);
    PanelManager::GetPanel<RewardItemPanel>([closed, icons = std::move(icons), amount](RewardItemPanel& panel) {
        const auto onClose = [closed] { *closed = true; };
        panel.hidePanel.Add(onClose);
        // Only a single picture carries an amount. Sets take the list form, which has no place for
        // one, so their callers pass 0.
        if (icons.size() == 1) {
            panel.SetUp(icons.front(), "", amount, {}, onClose);
        } else {
            panel.SetUp(icons, "", {}, onClose);
        }
    });
    co_await WaitUntil([closed] { return *closed; });
}

Task<> ShowMessage(std::string text) {
    const auto closed = std::make_shared<bool>(false);
    PanelManager::GetPanel<MessagePanel>([closed, text = std::move(text)](MessagePanel& panel) {
        // The pop-up's own callback and its hiding both raise the flag, so the wait ends whichever
        // way the message goes.
        panel.SetUp(text, "MESSAGE", false, [closed] { *closed = true; });
        panel.hidePanel.Add([closed] { *closed = true; });
    });
    co_await WaitUntil([closed] { return *closed; });
}

/// Offers twenty more places in the storage for a video, and waits until the offer has gone either way.
Task<> OfferMoreRoom() {
    const auto closed = std::make_shared<bool>(false);
    PanelManager::GetPanel<UpgradePanel>([closed](UpgradePanel& panel) {
        panel.SetUp();
        // The wait does not tell whether the offer was taken, so the caller has to read the
        // capacity again.
        panel.hidePanel.Add([closed] { *closed = true; });
    });
    co_await WaitUntil([closed] { return *closed; });
}

// The wheel's balances are saved before anything flies, so that a game closed during a pop-up or a flight keeps
// them; the flight only brings the counter up to the saved balance.

void GiveGems(int gems) {
    PrefInfo::AddHint(gems);
    FlyGems(kFlyingIcons, Creature(), 0, kRewardSound);
}

/// What an exhausted pool gives instead: a message, then 30 coins shown and flown in.
Task<> ExchangeForCoins(std::string message, Sprite coinSprite) {
    co_await ShowMessage(std::move(message));
    PrefInfo::AddCoin(kExchangeCoins);
    co_await ShowReward({coinSprite}, kExchangeCoins);
    FlyCoins(kFlyingIcons, Creature(), 0, kRewardSound);
}

// The reference is taken by value so that it lives in the routine's own frame while the load is
// pending.
Task<Sprite> LoadIcon(SpriteRef reference) {
    co_return co_await AddressManager::LoadAssync(std::move(reference));
}

Task<> GiveFoodSet(CloseWheel closeWheel) {
    const ShopData& foods = DataManager::Instance->FoodData();
    const ShopData& drinks = DataManager::Instance->DrinkData();
    const int half = static_cast<int>(foods.datas.size()) / 2;
    // The first food comes from the lower half of the list and the second from the upper, so with
    // nine foods they are 0 to 3 and 4 to 8 and never the same. With one food the half is 0; the
    // max keeps the first range from being empty, and both picks are food 0.
    const int ids[kFoodSetItems] = {Random::Range(0, std::max(1, half)),
                                    Random::Range(half, static_cast<int>(foods.datas.size())),
                                    Random::Range(0, static_cast<int>(drinks.datas.size()))};
    const int kinds[kFoodSetItems] = {kFood, kFood, kDrink};
    std::vector<Sprite> icons;
    icons.push_back(co_await LoadIcon(foods.datas.at(ids[0]).iconAsset));
    icons.push_back(co_await LoadIcon(foods.datas.at(ids[1]).iconAsset));
    icons.push_back(co_await LoadIcon(drinks.datas.at(ids[2]).iconAsset));
    // The pictures are loaded by now, and the wheel has to go before the storage offer may open.
    closeWheel();
    // The stock is counted once: only the capacity can change while the offer is open.
    const int stock = DataManager::Instance->GetTotalFoodDrink();
    int itemGet = SpinPetPanel::FreePlaces(PrefInfo::GetLimitItem(), stock);
    if (itemGet < kFoodSetItems) {
        co_await OfferMoreRoom();
        itemGet = SpinPetPanel::FreePlaces(PrefInfo::GetLimitItem(), stock);
    }
    // With a limit of 50 and a stock of 49 there is one place, so the offer opens. If it is
    // declined, one item is given; if it brings twenty places, 21 are free and the set caps that
    // at three.
    itemGet = std::min(kFoodSetItems, itemGet);
    // With no place at all nothing is given, and the pictures go with this routine.
    if (itemGet <= 0) co_return;
    // Items are given from the front, so a short storage loses the drink first. The amount is read
    // again on each pass, which lets the same food drawn twice count twice.
    for (int i = 0; i < itemGet; ++i)
        PrefInfo::SetAmountItem(kinds[i], ids[i], PrefInfo::GetAmountItem(kinds[i], ids[i]) + 1);
    // The pop-up shows just the items that were stored.
    icons.resize(itemGet);
    co_await ShowReward(std::move(icons), 0);
    PlayReward();
}

Task<> GiveClothesSet(CloseWheel closeWheel) {
    const int set = DataManager::Instance->GetRandomSetClothes();
    // A negative set means that none is left to give, and the gems take its place.
    if (set < 0) {
        closeWheel();
        co_await ShowMessage(std::string(kNoSetLeftText));
        GiveGems(kNoSetLeftGems);
        co_return;
    }
    int duplicates = 0;
    std::vector<Sprite> icons;
    const auto pieces = DataManager::Instance->GetFullSet(set);
    for (int slot = 0; slot < kClothingSlots; ++slot) {
        // Ownership is read before the unlock on the next line; the other way round every piece
        // would count as a duplicate. Two pieces owned already make 100 gems.
        if (PrefInfo::IsUnlockPetItem(slot, set)) duplicates += kGemsPerDuplicate;
        PrefInfo::SetUnlockPetItem(slot, set);
    }
    icons.reserve(pieces.size());
    // The whole set is unlocked before the first load suspends the routine, so the grant does not
    // depend on the pictures or pop-ups.
    for (const ItemPet& piece : pieces) icons.push_back(co_await LoadIcon(piece.assetIco));
    closeWheel();
    co_await ShowReward(std::move(icons), 0);
    PlayReward();
    // The player sees the full set first, and only then hears which part of it turned into gems.
    if (duplicates <= 0) co_return;
    co_await ShowMessage("Duplicate items! \nExchange to " + std::to_string(duplicates) + " gem");
    GiveGems(duplicates);
}

// The item is a reference held across the atlas load, so the caller must keep it alive until this
// ends. GiveCharacter does so by awaiting it with the handle in its own frame.
Task<> ShowItem(const DataItems& item, int amount, CloseWheel closeWheel) {
    const SpriteAtlas atlas = co_await AddressManager::LoadAssync(DataManager::Instance->GetAslast(item.type));
    closeWheel();
    // If the atlas did not load, the pop-up still opens with an empty picture, since the item has
    // been unlocked before this call.
    co_await ShowReward({atlas ? atlas.GetSprite(item.iconName) : Sprite{}}, amount);
    PlayReward();
}

Task<> GiveKitchenItem(int amount, Sprite coinSprite, CloseWheel closeWheel) {
    const auto prize = DataManager::Instance->GetUnlockKitchenItem();
    if (!prize) {
        closeWheel();
        co_await ExchangeForCoins("No items left to unlock! \nExchange to coin", coinSprite);
        co_return;
    }
    const LevelLeftRight& level = *DataManager::Instance->GetLevel(prize->first);
    // The prize is a pair of level and place in that level. It is unlocked before anything loads,
    // and the amount serves only as the number in the pop-up.
    level.UnlockResult(prize->first, prize->second);
    co_await ShowItem(*level.prize.at(prize->second), amount, std::move(closeWheel));
}

Task<> GiveCharacter(int amount, Sprite coinSprite, CloseWheel closeWheel) {
    const ItemHandle character = DataManager::Instance->GetDataList(kCharacter).GetRandomUnlockDataItems();
    if (!character) {
        closeWheel();
        co_await ExchangeForCoins("No monster left to unlock! \nExchange to coin", coinSprite);
        co_return;
    }
    // Unlocked before ShowItem starts loading, as with a kitchen item.
    PrefInfo::SetisUnlockedItem(kCharacter, character->id, true);
    co_await ShowItem(*character, amount, std::move(closeWheel));
}

/// The whole grant. It holds its reward by value and closes the wheel once what it shows first is ready, so that
/// no empty frame falls between the wheel and the pop-up.
Task<> Grant(Reward reward, Sprite coinSprite, CloseWheel closeWheel) {
    // Coins and tickets bring their picture along, so the wheel can close at once. The other kinds
    // hand closeWheel on, and it is called once on each path, after the loads. A new kind must
    // call it too, because after a spin this is what closes the wheel.
    switch (reward.type) {
        case SpinPetPanel::TypeRewardPet::Coin:
            PrefInfo::AddCoin(reward.amount);
            closeWheel();
            co_await ShowReward({reward.icon}, reward.amount);
            FlyCoins(kFlyingIcons, Creature(), 0, kRewardSound);
            break;
        case SpinPetPanel::TypeRewardPet::SpinTicket:
            // Tickets are paid through CoinManager's AddGem, while the gems of an exchange go
            // through PrefInfo's AddHint.
            CoinManager::Instance->AddGem(reward.amount);
            closeWheel();
            co_await ShowReward({reward.icon}, reward.amount);
            PlayReward();
            break;
        case SpinPetPanel::TypeRewardPet::FoodSet:
            co_await GiveFoodSet(std::move(closeWheel));
            break;
        case SpinPetPanel::TypeRewardPet::ClothesSet:
            co_await GiveClothesSet(std::move(closeWheel));
            break;
        case SpinPetPanel::TypeRewardPet::KitchenItem:
            co_await GiveKitchenItem(reward.amount, coinSprite, std::move(closeWheel));
            break;
        case SpinPetPanel::TypeRewardPet::Monster:
            co_await GiveCharacter(reward.amount, coinSprite, std::move(closeWheel));
            break;
    }
}

}  // namespace

SLURPKIN_COMPONENT(SpinPetPanel);

void SpinPetPanel::RewardPetSpin::Describe(Schema<RewardPetSpin>& schema) {
    schema.Field("type", &RewardPetSpin::type);
    schema.Field("amount", &RewardPetSpin::amount);
    // A reward without a description falls back on its amount for the label.
    schema.Optional("descript", &RewardPetSpin::descript);
    schema.Field("percent", &RewardPetSpin::percent);
    schema.Field("icon", &RewardPetSpin::icon);
}

void SpinPetPanel::Describe(Schema<SpinPetPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("rewards", &SpinPetPanel::rewards);
    schema.Field("textSlots", &SpinPetPanel::textSlots);
    schema.Field("slots", &SpinPetPanel::slots);
    schema.Field("spinBtn", &SpinPetPanel::spinBtn);
    schema.Field("spinWheel", &SpinPetPanel::spinWheel);
    schema.Field("coinSprite", &SpinPetPanel::coinSprite);
    schema.Field("spinClip", &SpinPetPanel::spinClip);
    schema.Field("doneClip", &SpinPetPanel::doneClip);
    schema.Action("SetUp", &SpinPetPanel::SetUp);
    schema.Action("OnClickSpin", &SpinPetPanel::OnClickSpin);
    schema.Action("OnClickClose", &SpinPetPanel::OnClickClose);
}

void SpinPetPanel::Check() const {
    // SetList indexes all three lists up to kSlots without a test of its own, and eight slots of
    // 45 degrees make the full turn that OnSpin counts on.
    if (rewards.size() != kSlots || slots.size() != kSlots || textSlots.size() != kSlots)
        throw DataError("the pet's wheel has eight rewards, slots and labels");
}

int SpinPetPanel::RewardAtRoll(const std::vector<RewardPetSpin>& list, int roll) {
    // If the percents add up to 90, rolls 90 to 99 go to the last reward, which after the shuffle
    // is whichever one landed there. An empty list would give -1, but Check rules that out.
    return EntryAtRoll(list, roll).value_or(static_cast<int>(list.size()) - 1);
}

int SpinPetPanel::FreePlaces(int limit, int stock) {
    return std::max(0, limit - stock);
}

void SpinPetPanel::SetUp() {
    spinBtn->interactable = true;
    canClick = true;
    // The rewards are shuffled and labelled before Show, so the panel appears with its new order.
    SetList();
    Show();
}

void SpinPetPanel::SetList() {
    // Each reward gets a random key and the list is sorted by it in place. The percent moves along
    // with its reward, and from here on index i means reward i, slot i and the angle from 45 × i.
    MixArray::SortByDrawnKeys(rewards, [] { return Random::Value(); });
    for (int i = 0; i < kSlots; ++i) {
        const RewardPetSpin& reward = rewards[i];
        slots[i]->SetSprite(reward.icon);
        Text& label = *textSlots[i];
        // A label may still show the reward of an earlier opening, so it is hidden first. An
        // amount above 1 brings it back, and a description then replaces the number; an amount of
        // 1 without a description leaves the slot bare.
        label.Object().SetActive(false);
        if (reward.amount > 1) {
            label.SetText(std::to_string(reward.amount));
            label.Object().SetActive(true);
        }
        if (!reward.descript.empty()) {
            label.SetText(reward.descript);
            label.Object().SetActive(true);
        }
    }
}

void SpinPetPanel::OnClickSpin() {
    // Spinning and closing are gated by the one canClick, which within this class only SetUp sets
    // to true.
    if (!ClickOnce(canClick)) return;
    spinBtn->interactable = false;
    OnSpin();
}

int SpinPetPanel::GetID() {
    return RewardAtRoll(rewards, Random::Range(0, kWholePercent));
}

void SpinPetPanel::OnSpin() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX(spinClip);
    const int id = GetID();
    const int turns = Random::Range(kFewestTurns, kMostTurns + 1);
    // For index 3 and two turns this is 720 + 135 + 5 to 39, or 860 to 894. Past the whole turns
    // that is 140 to 174, inside the slot's 135 to 180.
    const float z = kTurn * turns + SpinControlIOS::kSlotDegrees * id + Random::Range(kStopFrom, kStopTo + 1);
    Tweens::Cancel(*spinWheel);
    // The index is captured by value, so the reward paid is the one the angle was worked out for.
    Tweens::Rotate(*spinWheel, z, kSpinSeconds).SetEase(Ease::OutQuad).OnComplete([self = Ref(this), id] {
        if (self) self->OnReward(id);
    });
}

void SpinPetPanel::OnReward(int id) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX(doneClip);
    // Detached, because the grant closes this panel partway and still has pop-ups to wait for. It
    // gets copies of the reward and the coin picture, and reaches the panel only through a Ref
    // that it tests first.
    StartDetached(Grant(rewards.at(id), coinSprite, [self = Ref(this)] {
        if (self) self->Close();
    }));
}

void SpinPetPanel::OnClickClose() {
    if (!ClickOnce(canClick)) return;
    Close();
    // Grant calls Close directly, so this event is logged for a close by hand and not for one
    // after a spin.
    FireBaseManager::LogEvent("Closepopup_Giftspecial");
}

}  // namespace slurpkin
