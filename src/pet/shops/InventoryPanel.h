#pragma once

#include "core/data/ShopData.h"
#include "core/kit/ButtonPool.h"
#include "core/kit/GridFill.h"
#include "core/panels/NewPanel.h"
#include "engine/assets/Templates.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

class Image;
class InvetoryBtn;
class TabRow;
class Text;

/// The pet's storage: a button for every unit of food or drink, which sells for gems, or for twice as many after a
/// video. Its capacity grows in the upgrade panel.
class InventoryPanel final : public NewPanel<InventoryPanel> {
public:
    static void Describe(Schema<InventoryPanel>& schema);
    /// The device's back button leads home, as the home button does.
    void OnBack() override { OnClickHome(); }
    void OnDisable() override { fill.Cancel(); }

    void SetUp();
    void ShowTab(int tab);
    void SwitchButton(int tab);
    void SpawnTab(int tab);
    Task<> DoSpawnTab(int tab, CancellationToken token);
    void ShowDes(const std::vector<ShopItemData>& data, int tab, int id);
    /// The grid position of the button under the selection frame, or -1.
    int GetIndex() const;
    /// Units of food and drink in the storage, together.
    static int GetTotalItem();
    bool hasItemLeft() const;

    void OnClickTab(int tab);
    void OnClickItem(int tab, int item, InvetoryBtn& btn);
    void OnClickSell();
    void OnClickSellAd();
    void OnClickUpgrade();
    void OnClickShop();
    void OnClickHome();
    /// The doubled sale, after its video.
    void OnWatchedAd() { Sell(kAdMultiplier); }
    void ShowNative();
    void HideNative();

private:
    static constexpr int kAdMultiplier = 2;

    /// Takes a unit out of stock and pays its price times `multiplier` once the gems have flown. False when none
    /// was left.
    static bool PaySale(int kind, int id, int multiplier, const GameObject* from);
    /// Sells the selected unit and takes its button out of the grid.
    void Sell(int multiplier);
    /// Sells the unit of the button at grid position `index`; the detail goes too when that unit was selected.
    void SellAt(int index, int multiplier);
    /// The button at grid position `index` stands in the grid and holds that unit.
    bool Shows(int index, int kind, int id) const;
    /// A unit is selected and its button still stands in the grid.
    bool HasSelection() const;
    void ClearDetail();
    void RefreshLimit();

    Ref<GameObject> content;
    Ref<GameObject> listParent;
    TemplateRef itemAsset;
    Ref<GameObject> selectFrame;
    Ref<GameObject> emptyPanel;
    Ref<Image> previewImg;
    Ref<Text> descriptionText;
    Ref<Text> priceText;
    Ref<Text> limitStorage;
    Ref<TabRow> tabs;
    Ref<GameObject> sell1;
    Ref<GameObject> sell2;
    Ref<GameObject> nativeAds;

    bool canClick = false;
    int curTab = 0;
    int curItem = 0;
    ButtonPool<InvetoryBtn> list;
    GridFill fill;
};

/// One unit in the storage.
class InvetoryBtn final : public Component {
public:
    static void Describe(Schema<InvetoryBtn>& schema);

    void SetUp(Sprite sprite, int itemID, int id);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void OnClick();
    const Sprite& GetSprite() const;
    int Kind() const { return curItemID; }
    int Id() const { return curID; }

private:
    Ref<Image> main;
    Ref<GameObject> amountText;
    int curItemID = 0;
    int curID = 0;
};

}  // namespace slurpkin
