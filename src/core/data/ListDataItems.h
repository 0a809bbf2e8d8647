#pragma once

#include <vector>

#include "core/data/DataItems.h"

namespace slurpkin {

/// The drink items of one type, in the order of the item grid. Where an item is returned, null means none.
class ListDataItems {
public:
    static void Describe(Schema<ListDataItems>& schema);
    void Check(const DataNode& node) const;

    ItemHandle GetItems(int id) const;
    /// What a cleared drink starts with: the first Christmas item in that season, otherwise the one with id 0.
    ItemHandle GetOriginalItem();
    /// A locked item that a random unlock may give.
    ItemHandle GetRandomUnlockDataItems() const;
    /// Up to `amount` different ones.
    std::vector<ItemHandle> GetRandomAmountItem(int amount) const;
    /// Moves the kitchen prizes that were won to the front and the others to the end.
    void ResortData();

    /// Holds the items' icons.
    AtlasRef atlas;
    std::vector<ItemHandle> data;

private:
    std::vector<ItemHandle> Unlockable() const;

    ItemHandle originalData;
};

}  // namespace slurpkin
