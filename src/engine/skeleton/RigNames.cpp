/*
 * Turns lists of names into indices, and splits text for the readers of rig files. A lookup fails
 * rather than return an empty list, so callers may rely on at least one index.
 */
#include "engine/skeleton/RigNames.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/DataNode.h"

namespace slurpkin {
namespace {

std::vector<int> Resolve(const RigNames::Table& table, std::string_view kind, std::string_view names,
                         const DataNode& where) {
    std::vector<int> indices;
    for (std::string_view name : SplitTrimmed(names, ' ')) {
        const auto found = table.find(name);
        if (found == table.end()) where.Fail(fmt::format("there is no {} '{}'", kind, name));
        // Keeps the order of writing, and duplicates too: with "ear" as {4, 5}, "ear earL" gives
        // 4, 5, 4.
        indices.insert(indices.end(), found->second.begin(), found->second.end());
    }
    if (indices.empty()) where.Fail(fmt::format("expected the name of a {}", kind));
    return indices;
}

}  // namespace

std::vector<int> RigNames::Bones(std::string_view names, const DataNode& where) const {
    return Resolve(bones, "bone", names, where);
}

std::vector<int> RigNames::Slots(std::string_view names, const DataNode& where) const {
    return Resolve(slots, "slot", names, where);
}

std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator) {
    constexpr std::string_view kBlanks = " \n";
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // The last piece has no separator behind it, and removing more than the text holds is
        // undefined.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const size_t first = piece.find_first_not_of(kBlanks);
        if (first == std::string_view::npos) continue;
        // For " 1.5 " the first and last characters that count are at 1 and 3, so the length is 3.
        pieces.push_back(piece.substr(first, piece.find_last_not_of(kBlanks) + 1 - first));
    }
    return pieces;
}

}  // namespace slurpkin
