#pragma once

#include <string>
#include <vector>

#include "core/data/ShopData.h"

namespace slurpkin {

/// The pet's stock of food and drink. A unit is named by its kind and its index in that kind's catalogue.
class Pantry {
public:
    static constexpr int kFood = 0;
    static constexpr int kDrink = 1;

    static const std::vector<ShopItemData>& Catalogue(int kind);

    /// Does not ask whether there is room: a gift may pass the capacity.
    static void Add(int kind, int id);
    /// False when none is in stock.
    [[nodiscard]] static bool Take(int kind, int id);

    /// What a sale of one unit pays, `multiplier` times its sale price.
    static int SaleGems(int kind, int id, int multiplier);

    static bool IsFull();
    /// Units and capacity, as "7/20".
    static std::string Usage(int extraCapacity = 0);
};

}  // namespace slurpkin
