#pragma once

#include <array>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// What a reward pays in. Hints are what the player knows as gems.
enum class Currency { Gold, Gem, Hint, Skin };

constexpr auto EnumNames(Currency /*currency*/) {
    return std::to_array<std::string_view>({"Gold", "Gem", "Hint", "Skin"});
}

/// One reward of a table: so much of a currency, with its picture.
struct RewardData {
    static void Describe(Schema<RewardData>& schema);

    int amount = 0;
    Currency currency = Currency::Gold;
    Sprite icon;
    int change = 0;
};

}  // namespace slurpkin
