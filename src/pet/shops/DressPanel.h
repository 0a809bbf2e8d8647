#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/data/ItemPetData.h"
#include "core/kit/ButtonPool.h"
#include "core/kit/GridFill.h"
#include "core/panels/NewPanel.h"
#include "engine/assets/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skin.h"

namespace slurpkin {

class Image;
class ItemPetBtn;
class Skeleton;
class TabRow;
class Text;

/// The dressing room: a hat, clothes, shoes and glasses for the pet, one tab each, tried on a pet of its own at once.
/// A piece is free, costs gems or takes videos; once unlocked it is worn with a tap, and "none" takes the kind off.
class DressPanel final : public NewPanel<DressPanel> {
public:
    static void Describe(Schema<DressPanel>& schema);
    /// The device's back button leads home, as the home button does.
    void OnBack() override { OnClickHome(); }
    void OnDisable() override { fill.Cancel(); }

    static constexpr int kHat = 0;
    static constexpr int kClothes = 1;
    static constexpr int kShoes = 2;
    static constexpr int kGlasses = 3;
    static constexpr int kKinds = 4;

    void SetUp();
    void SetDefaultSkin();
    void ChangeSkin();
    void AddAnimation();
    const Skin* GetSkin(const std::string& name) const;
    /// The skin of piece `id` of a kind, as "clothes/3" for clothes 2.
    static std::string SkinName(int kind, int id);

    void OpenTab(int tab);
    void SwitchButton(int tab);
    void SpawnLis(int tab);
    Task<> DoSpawn(int tab, CancellationToken token);

    void OnClickTab(int tab);
    void OnClickNone();
    void OnClickComingSoon();
    void OnClickHome();
    void OnSelectItem(int tabID, int id, GameObject& btn);
    void OnPreviewItem(int tabID, int id);

    bool CanClick() const { return canClick; }
    int CurTab() const { return curTab; }

private:
    void PutFrameOn(GameObject& button);
    /// The part skin of a kind.
    const Skin*& PartSkin(int kind);

    Ref<Skeleton> skeleton;
    Ref<GameObject> content;
    TemplateRef itemAsset;
    Ref<GameObject> listParent;
    Ref<GameObject> emptyBtn;
    Ref<GameObject> comingSoonBtn;
    Ref<GameObject> selecFrame;
    Ref<TabRow> tabs;

    int curTab = 0;
    bool canClick = false;
    // The part skins shown; none where the pet wears nothing of that kind.
    const Skin* hatSkin = nullptr;
    const Skin* clothesSkin = nullptr;
    const Skin* shoeSkin = nullptr;
    const Skin* glassesSkin = nullptr;
    ButtonPool<ItemPetBtn> btns;
    GridFill fill;
};

/// A piece in the dressing room, with its price in gems or its videos until it is unlocked.
class ItemPetBtn final : public Component {
public:
    static void Describe(Schema<ItemPetBtn>& schema);

    void SetUp(const ItemPet& record, int kind, int index, Sprite sprite);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void OnClick();
    void WatchAd();
    void BuyItem();
    void OnWatchedAD();
    void UnLockItem();
    void OnShowItem();

private:
    /// Counts a video towards a piece; true once it is unlocked. It holds no button, as the video may outlast it.
    static bool CountVideo(int kind, int index, int required);
    void ShowLocked();

    Ref<Image> main;
    Ref<Image> panel;
    Ref<GameObject> ad;
    Ref<Text> adsText;
    Ref<GameObject> gem;
    Ref<Text> gemText;
    Sprite unlockSprite;
    int itemID = 0;
    int id = 0;
    ItemPet data;
};

}  // namespace slurpkin
