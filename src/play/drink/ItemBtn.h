#pragma once

#include "core/data/DataItems.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace slurpkin {

class Image;
class ListController;
class Text;

/// One button of the drink level's item grid. It shows an item with its lock, and a tap watches a video toward it,
/// pays its price, explains that the kitchen gives it, or chooses it. The list reuses its buttons for every tab.
class ItemBtn final : public Component {
public:
    static void Describe(Schema<ItemBtn>& schema);

    void OnDestroy() override { ClearOldData(); }

    /// Shows `item` and switches the button on, unless the item is out of season or not offered yet. A reused button
    /// is given no list and keeps its own.
    Task<> SetUp(ItemHandle item, SpriteAtlas atlas, Ref<ListController> owner);
    void Refresh() { SetUnlock(); }
    void SetUnlock();

    void OnClick();
    void WatchAds();
    void OnBuy();
    void OnSelected();
    /// One video or one payment more toward the item. The last one unlocks and chooses it.
    void UnlockItem();

    void LogEventSelect() const;
    void ClearOldData();

    const ItemHandle& Data() const { return data; }

private:
    /// Whether the item has a place in the grid now.
    static bool IsOffered(const DataItems& item);
    void TakeSelectFrame() const;
    void ShowCount(int count) const;
    void ShowBadges(bool ad, bool coin, bool kitchen) const;

    Ref<Image> icon;
    Ref<Image> frame;
    Ref<GameObject> ads;
    Ref<GameObject> money;
    Ref<GameObject> lockObj;
    Ref<Text> priceText;
    Ref<Text> adText;

    ItemHandle data;
    Ref<ListController> list;
    Sprite lockSprite;
};

}  // namespace slurpkin
