#pragma once

#include <iterator>
#include <optional>

#include "engine/scene/Random.h"

namespace slurpkin {

inline constexpr int kWholePercent = 100;

/// An amount with its chance, for tables that need no record of their own.
struct AmountChance {
    int amount;
    int percent;
};

/// The index of the entry that a roll of 0 to 99 falls on, when each entry covers its `percent` in turn. None when
/// the percents end before the roll.
template <class List>
std::optional<int> EntryAtRoll(const List& entries, int roll) {
    for (int i = 0; i < static_cast<int>(std::size(entries)); ++i) {
        roll -= entries[i].percent;
        if (roll < 0) return i;
    }
    return std::nullopt;
}

/// Draws an entry by its `percent` and gives its index. What the percents leave of 100 goes to `fallback`.
template <class List>
int DrawByPercent(const List& entries, int fallback = 0) {
    return EntryAtRoll(entries, Random::Range(0, kWholePercent)).value_or(fallback);
}

}  // namespace slurpkin
