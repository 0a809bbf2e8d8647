/*
 * Reads and changes the saved amount of each food and drink, and answers questions of price and
 * capacity for the shop and storage screens. Kind and catalogue index together form the key, and
 * capacity covers both kinds together.
 */
#include "pet/shops/Pantry.h"

#include <fmt/core.h>

#include "core/data/DataManager.h"
#include "core/saved/PrefInfo.h"

namespace slurpkin {

const std::vector<ShopItemData>& Pantry::Catalogue(int kind) {
    return (kind == kFood ? DataManager::Instance->FoodData() : DataManager::Instance->DrinkData()).datas;
}

void Pantry::Add(int kind, int id) {
    PrefInfo::SetAmountItem(kind, id, PrefInfo::GetAmountItem(kind, id) + 1);
}

bool Pantry::Take(int kind, int id) {
    const int stock = PrefInfo::GetAmountItem(kind, id);
    if (stock <= 0) return false;
    PrefInfo::SetAmountItem(kind, id, stock - 1);
    return true;
}

// Pays nothing by itself; an id outside the catalogue throws.
int Pantry::SaleGems(int kind, int id, int multiplier) {
    return Catalogue(kind).at(id).sellCoin * multiplier;
}

// Stock above the limit, such as 21 of 20, also counts as full.
bool Pantry::IsFull() {
    return DataManager::Instance->GetTotalFoodDrink() >= PrefInfo::GetLimitItem();
}

// The extra is added to the limit only: 7 units, a limit of 20 and an extra of 5 give "7/25".
std::string Pantry::Usage(int extraCapacity) {
    return fmt::format("{}/{}", DataManager::Instance->GetTotalFoodDrink(), PrefInfo::GetLimitItem() + extraCapacity);
}

}  // namespace slurpkin
