/*
 * Looks after the drink items of one type: it checks them on loading, finds them by id, draws
 * locked ones at random and sorts them for the grid. Random draws work on a filtered copy and
 * leave the order of `data` alone; only `ResortData` changes it. Whether an item is unlocked is
 * asked anew on each call.
 */
#include "core/data/ListDataItems.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/kit/MixArray.h"
#include "core/saved/PrefInfo.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

void ListDataItems::Describe(Schema<ListDataItems>& schema) {
    schema.Optional("atlas", &ListDataItems::atlas);
    schema.Field("data", &ListDataItems::data);
}

void ListDataItems::Check(const DataNode& node) const {
    if (data.empty()) return;
    for (size_t i = 0; i < data.size(); ++i) {
        const DataNode& entry = node.At("data").Items()[i];
        if (!data[i]) entry.Fail("expected an item");
        const DataItems& item = *data[i];
        // The search returns the first item with the id, so of two items with id 3 the later one
        // fails.
        if (GetItems(item.id) != data[i]) entry.Fail(fmt::format("the id {} is taken", item.id));
        if (!SpriteLibrary::Get().Has(atlas.key + "/" + item.iconName)) {
            entry.Fail(fmt::format("the atlas '{}' has no icon '{}'", atlas.key, item.iconName));
        }
    }
    if (!GetItems(0)) node.Fail("a list needs its default item, with id 0");
}

ItemHandle ListDataItems::GetItems(int id) const {
    const auto found = std::ranges::find(data, id, &DataItems::id);
    return found == data.end() ? nullptr : *found;
}

ItemHandle ListDataItems::GetOriginalItem() {
    const bool isNoel = PrefInfo::isNoel();
    if (originalData && (originalData->isNoel == isNoel || originalData->isHalloween == PrefInfo::isHalloween())) {
        return originalData;
    }
    // The end of the list stands for no festive item, whether out of season or because the list
    // has none.
    const auto festive = isNoel ? std::ranges::find(data, true, &DataItems::isNoel) : data.end();
    originalData = festive == data.end() ? GetItems(0) : *festive;
    return originalData;
}

ItemHandle ListDataItems::GetRandomUnlockDataItems() const {
    const std::vector<ItemHandle> candidates = Unlockable();
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

std::vector<ItemHandle> ListDataItems::GetRandomAmountItem(int amount) const {
    std::vector<ItemHandle> items = Unlockable();
    MixArray::Shuffle(items);
    // Asking for 5 when 3 are left gives 3, and a negative amount gives none.
    items.resize(std::clamp(amount, 0, static_cast<int>(items.size())));
    return items;
}

// With A, K1 (won), K2 (locked), K3 (won) and B, the first partition gives K1, K3, A, K2, B. The
// reversal puts K3 before K1, and the last partition moves K2 behind B: K3, K1, A, B, K2.
void ListDataItems::ResortData() {
    const auto others =
        std::ranges::stable_partition(data, [](const ItemHandle& item) { return item->isKitchen && item->IsUnlock(); });
    // Each prize that was won goes in front of those before it.
    std::reverse(data.begin(), others.begin());
    // The won prizes are already in front, so the kitchen items left in this range are the locked
    // ones.
    std::ranges::stable_partition(others, [](const ItemHandle& item) { return !item->isKitchen; });
}

std::vector<ItemHandle> ListDataItems::Unlockable() const {
    std::vector<ItemHandle> items = data;
    std::erase_if(items, [](const ItemHandle& item) { return item->IsUnlock() || !item->canRandom(); });
    return items;
}

}  // namespace slurpkin
