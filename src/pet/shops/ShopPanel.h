#pragma once

#include "core/data/ShopData.h"
#include "core/kit/ButtonPool.h"
#include "core/kit/GridFill.h"
#include "core/panels/NewPanel.h"
#include "engine/assets/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"

namespace slurpkin {

class Image;
class ShopItem;
class Text;

/// The grocer: food and drink for the pet, one unit a tap, into its storage. A swipe across the grid turns the tab.
class ShopPanel final : public NewPanel<ShopPanel> {
public:
    static void Describe(Schema<ShopPanel>& schema);
    /// The device's back button leads home, as the home button does.
    void OnBack() override { OnClickHome(); }
    void OnDisable() override { fill.Cancel(); }

    void SetUp(int tab);
    void OpenTab(int tab);
    /// The other tab, without a sound and whatever `canClick` says: the swipe's way.
    void OnNextBack();
    void SpawnItem(int tab);
    Task<> DoSpawnItem(int tab, CancellationToken token);

    void OnClickNextBack();
    void OnClickHome();
    void OnClickStorage();

    /// The flight of a bought unit into the storage button. No buying, tab or leaving until it lands.
    void OnBuyDisk(const Sprite& sprite, const GameObject& from);

    bool canClick = false;
    int CurTab() const { return curTab; }

private:
    TemplateRef itemAsset;
    Ref<GameObject> listParent;
    Ref<Text> tabText;
    Ref<GameObject> disk;
    Ref<Image> img;
    Ref<GameObject> storageBtn;

    int curTab = 0;
    ButtonPool<ShopItem> list;
    GridFill fill;
};

/// One food or drink of the grocer, at its price in gems, for a video, or free.
class ShopItem final : public Component {
public:
    static void Describe(Schema<ShopItem>& schema);

    void SetUp(const ShopItemData& record, int kind, int index, Sprite sprite);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void OnClick();
    /// One more unit in stock, and its flight.
    void UnlockItems();

private:
    Ref<Image> mainImg;
    Ref<GameObject> ad;
    Ref<GameObject> price;
    Ref<Text> priceText;
    Ref<GameObject> free;
    int item = 0;
    int id = 0;
    ShopItemData data;
};

/// The shop's grid, which turns the tab on a sideways swipe instead of scrolling.
class CustomScrollView final : public ScrollView {
public:
    static void Describe(Schema<CustomScrollView>& schema);
    /// More than this many pixels sideways in one movement is a swipe.
    static constexpr float kSwipePixels = 30;

    void Start() override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// A tab change of one swipe, which waits for the finger to lift.
    bool isChangeTab = false;

private:
    Ref<ShopPanel> panel;
};

}  // namespace slurpkin
