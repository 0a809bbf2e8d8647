#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace slurpkin {

/// What a prize of the special gift is.
enum class PrizeName { Toppin = 0, Monster = 1, Cup = 2, PetFood = 3, PetDrink = 4, PetToy = 5, PetSoap = 6, Gem = 7 };
constexpr auto EnumNames(PrizeName /*name*/) {
    return std::to_array<std::string_view>(
        {"Toppin", "Monster", "Cup", "PetFood", "PetDrink", "PetToy", "PetSoap", "Gem"});
}

/// One line of a prize table: its kind, its chance in percent and, for gems, how many.
struct PetPrize {
    static void Describe(Schema<PetPrize>& schema);
    int amount = 0;
    int percent = 0;
    PrizeName type = PrizeName::Gem;
};

}  // namespace slurpkin
