#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/Random.h"

namespace slurpkin {

// What the pet's catalogues have in common.

/// A uniformly chosen entry; none among nothing.
template <class Entry>
std::optional<Entry> PickIfAny(const std::vector<Entry>& entries) {
    if (entries.empty()) return std::nullopt;
    return Random::Pick(entries);
}

/// Entries are handed out as copies, and known again by their icon. An unknown one counts as the first.
template <class Entry>
int IndexByIcon(const std::vector<Entry>& entries, const Entry& entry) {
    const auto found = std::ranges::find(entries, entry.iconAsset, &Entry::iconAsset);
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin());
}

}  // namespace slurpkin
