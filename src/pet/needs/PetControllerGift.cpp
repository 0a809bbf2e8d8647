// The special gift: three prizes drawn from the pet controller's tables when a need meter rises to full.
#include <stdexcept>
#include <string>

#include "core/data/DataManager.h"
#include "core/kit/AddressManager.h"
#include "core/kit/WeightedDraw.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/FlyReward.h"
#include "core/wallet/RewardEffect.h"
#include "pet/gifts/SpecialGiftPanel.h"
#include "pet/home/HomePet.h"
#include "pet/needs/Needs.h"
#include "pet/needs/PetController.h"

namespace slurpkin {
namespace {

constexpr int kFirstPrizeGems = 50;
constexpr int kGemIcons = 15;
// The kind and the item's id together name one stock in PrefInfo, so food 3 and drink 3 are
// counted apart.
constexpr int kFoodKind = 0;
constexpr int kDrinkKind = 1;

/// The drink item type that a first prize unlocks; -1 for none.
int ItemTypeOf(PrizeName prize) {
    switch (prize) {
        case PrizeName::Toppin:
            return 2;
        case PrizeName::Monster:
            return 6;
        case PrizeName::Cup:
            return 0;
        // Type 0 is a real item type, so "none" has to be negative and callers test for >= 0, not
        // for non-zero.
        default:
            return -1;
    }
}

}  // namespace

// Throws on the first table that breaks a rule and changes nothing. Rows of 50, 30 and 20 pass;
// 50, 30 and 10 stop at 90 and throw.
void PetController::Check() const {
    // Each table is a whole: its chances make 100, and it holds only the kinds its place in the gift may give.
    const auto check = [](const std::vector<PetPrize>& table, PrizeName from, PrizeName to, const char* name) {
        int sum = 0;
        for (const PetPrize& prize : table) {
            sum += prize.percent;
            // The range test leans on the order of PrizeName: a value inserted between two bounds
            // is accepted by that table without a change here.
            if (prize.type < from || prize.type > to)
                throw std::runtime_error(std::string(name) + " holds a prize of another kind");
        }
        if (sum != kWholePercent) throw std::runtime_error(std::string(name) + "'s percents do not make 100");
    };
    check(prize1, PrizeName::Toppin, PrizeName::Cup, "prize1");
    check(prize2, PrizeName::PetFood, PrizeName::PetToy, "prize2");
    check(prize3, PrizeName::PetSoap, PrizeName::Gem, "prize3");
}

// Returns a copy of the row, so a later change to the table does not touch a prize already drawn.
// The result is empty when no row answers the roll.
std::optional<PetPrize> PetController::GetRandom(const std::vector<PetPrize>& table) {
    const std::optional<int> entry = EntryAtRoll(table, Random::Range(0, kWholePercent));
    if (!entry) return std::nullopt;
    return table[*entry];
}

void PetController::CreatRandomPresent() {
    // A table that sums to less than 100 gives its first line for what it leaves.
    const auto draw = [](const std::vector<PetPrize>& table) {
        // The argument of value_or is evaluated even when the draw succeeded, so the test for an
        // empty table must stand before front().
        return GetRandom(table).value_or(table.empty() ? PetPrize{} : table.front());
    };
    curPrize1 = draw(prize1);
    curPrize2 = draw(prize2);
    curPrize3 = draw(prize3);
}

// Does nothing unless a gift is due and the home screen accepts clicks. Closing canClick before
// the task starts keeps a second call from starting another gift while the pictures load.
void PetController::GetRandomPresent() {
    if (!PrefInfo::canReceiveGift() || !Home::Instance || !Home::Instance->canClick) return;
    Home::Instance->canClick = false;
    // The gift is counted here, when it is asked for, and not when the player claims it.
    PrefInfo::SetReceiveSpecialGift(PrefInfo::GetReceiveSpecialGift() + 1);
    StartTask(GiveRandomPresent());
}

// Each draw adds exactly one picture, and they are awaited in turn, so the order of sprites is the
// order of the prizes. Running the draws side by side would mix the pictures up.
Task<> PetController::GiveRandomPresent() {
    CreatRandomPresent();
    sprites.clear();
    int firstGems = 0;
    co_await DrawFirstPrize(firstGems);
    const std::function<void()> second = co_await DrawSecondPrize();
    const std::function<void()> third = co_await DrawThirdPrize();
    // The claim holds values only: it pays even if the house has gone meanwhile.
    std::function<void()> claim = [second, third] {
        if (second) second();
        if (third) third();
    };
    Ref<PetController> self = this;
    PanelManager::GetPanel<SpecialGiftPanel>(
        [self, pictures = sprites, claim, third = curPrize3.amount, firstGems](SpecialGiftPanel& panel) {
            panel.SetUp(pictures, claim, third, firstGems);
            panel.hidePanel.Add([self] {
                if (auto* home = HomePet::Current()) home->ShowCurItem();
                if (self) self->Releas();
            });
        });
}

// Reports through firstGems: 50 when the place gives no item, 0 when an item was unlocked. The
// reference stays valid because the caller awaits this task while its local is alive.
Task<> PetController::DrawFirstPrize(int& firstGems) {
    const int type = ItemTypeOf(curPrize1.type);
    const ItemHandle item = type >= 0 ? DataManager::Instance->GetDataList(type).GetRandomUnlockDataItems() : nullptr;
    if (!item) {
        sprites.push_back(gemSprite);
        firstGems = kFirstPrizeGems;
        co_return;
    }
    atlas = co_await AddressManager::LoadAssync(DataManager::Instance->GetAslast(type));
    sprites.push_back(atlas.GetSprite(item->iconName));
    // Unlike the other two prizes, the item is granted during the draw and is no part of the
    // claim.
    PrefInfo::SetisUnlockedItem(type, item->id);
    firstGems = 0;
}

// Grants nothing itself: it adds the picture and returns the grant as a function for the claim to
// run. An empty function means there is nothing to run, which the claim tests for.
Task<std::function<void()>> PetController::DrawSecondPrize() {
    const DataManager& data = *DataManager::Instance;
    if (curPrize2.type == PrizeName::PetFood || curPrize2.type == PrizeName::PetDrink) {
        const bool food = curPrize2.type == PrizeName::PetFood;
        const ShopData& shop = food ? data.FoodData() : data.DrinkData();
        const std::optional<ShopItemData> record = shop.GetRandomData();
        if (record) {
            const int id = shop.GetIndexOfData(*record);
            sprites.push_back(co_await AddressManager::LoadAssync(record->iconAsset));
            const int kind = food ? kFoodKind : kDrinkKind;
            // The stock is read when the claim runs, not at the draw, so food eaten in between is
            // not given back. With 2 left at that moment, 3 are saved.
            co_return [kind, id] { PrefInfo::SetAmountItem(kind, id, PrefInfo::GetAmountItem(kind, id) + 1); };
        }
    } else if (curPrize2.type == PrizeName::PetToy) {
        const std::optional<PetInteractItem> toy = data.LivingToy().GetRandomData();
        if (toy) {
            const int id = data.LivingToy().GetIndexData(*toy);
            sprites.push_back(co_await AddressManager::LoadAssync(toy->iconAsset));
            co_return [id] {
                PrefInfo::SetFreeUseItem(rooms::kLivingRoom, id, PrefInfo::GetFreeUseItem(rooms::kLivingRoom, id) + 1);
            };
        }
    }
    sprites.push_back(gemSprite);
    co_return std::function<void()>{};
}

Task<std::function<void()>> PetController::DrawThirdPrize() {
    if (curPrize3.type == PrizeName::PetSoap) {
        const PetInteractData& soaps = DataManager::Instance->BathItem();
        if (const std::optional<PetInteractItem> soap = soaps.GetRandomData()) {
            const int id = soaps.GetIndexData(*soap);
            sprites.push_back(co_await AddressManager::LoadAssync(soap->iconAsset));
            // Adds one free use of the soap in the bathroom. The lambda captures the id alone, so
            // it does not depend on the soap record staying alive.
            co_return [id] {
                PrefInfo::SetFreeUseItem(rooms::kBathroom, id, PrefInfo::GetFreeUseItem(rooms::kBathroom, id) + 1);
            };
        }
    }
    sprites.push_back(gemSprite);
    if (curPrize3.type != PrizeName::Gem) co_return std::function<void()>{};
    // Amount and origin are taken out of the controller now, because the claim may run after it
    // has gone. The origin is tested again at that moment, and the gems fly without one if it is
    // no longer there.
    const int gems = curPrize3.amount;
    const Ref<GameObject> origin = &Object();
    co_return [gems, origin] { FlyGems(kGemIcons, origin ? origin.Get() : nullptr, gems, kRewardSound); };
}

void PetController::Releas() {
    // Dropping the handles lets go of the pictures; the gem picture and the atlas's own are held elsewhere too.
    sprites.clear();
    atlas = {};
}

}  // namespace slurpkin
