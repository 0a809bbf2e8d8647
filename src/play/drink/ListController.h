#pragma once

#include <vector>

#include "core/data/DataItems.h"
#include "core/kit/ButtonPool.h"
#include "core/kit/GridFill.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace slurpkin {

class Button;
class GridLayout;
class ItemBtn;
class TypeBtn;

/// The lower half of the drink level: the category tabs, the item grid of the current tab and the Next and Done
/// buttons. It walks the player through the tabs, decides when Next and Done may be pressed, fills the grid button by
/// button and hands a finished drink over to the drinking.
///
/// Tab i shows items of type `typeBtns[i]->typeId`. The cup, the flavour and the straw must be chosen before Done;
/// the other tabs may be skipped. The last tab, index 6, is the character's.
class ListController final : public Component {
public:
    static void Describe(Schema<ListController>& schema);

    void Check() const override;
    void OnEnable() override;
    void OnDestroy() override { fill.Cancel(); }

    /// Sets the list up for a new drink: nothing chosen but the character (and the season's scenery), tab 0 open.
    void Clear();
    /// A tab of that item type was tapped.
    void OnClick(int type);
    void OnClickNext();
    void OnClickDone();

    /// After every pick: the next tab may be opened.
    void ActiveBtn();
    /// A new cup replaced a filled one: the flavour and the toppings are to be chosen again.
    void DeativeBtn();
    void DeActiveBtn() const;
    /// Gives every tab the look of its progress.
    void CheckBtn() const;
    /// The same, keeping the open tab's look: for a choice that the drink made for the player.
    void RefreshTabs() const;

    /// Every tab has been reached.
    bool ShowDoneBtn() const;
    /// Done is shown and the cup, the flavour and the straw are chosen.
    bool isDone() const;
    /// The player may go on from tab `index`.
    bool canNext(int index) const;

    /// Null when no tab has that type.
    Ref<slurpkin::TypeBtn> GetTypeBtn(int typeID) const;
    int GetTypeBtnID(int index) const;
    /// -1 for a tab of another list.
    int GetIndexOfTypeBtn(const slurpkin::TypeBtn& tab) const;
    /// The tab of that item type, or the first tab: where a won item flies to.
    Ref<GameObject> TypeBtn(int id) const;

    /// Fills the grid with the items of that type, after the fill that runs has stopped.
    void DoSpawn(int type);
    /// With the iOS variant, puts character 20 first and free; without it, undoes that. Changes the list in place.
    static std::vector<ItemHandle>& GetListInIOS(std::vector<ItemHandle>& list, int type, bool isIOS);
    std::vector<ItemHandle>& GetListInIOS(std::vector<ItemHandle>& list, int type) const;

    void RefreshList() const;
    void HideList() const;

    const Sprite& GetSpriteUnlock() const { return unlocked; }
    const Sprite& GetSpriteLock() const { return locked; }
    const Ref<GameObject>& SelectFrame() const { return selectFrame; }

    /// The current tab and the furthest one reached.
    int curType = 0;
    int maxType = 0;

private:
    static bool IsRequired(int type);
    int TabCount() const { return static_cast<int>(typeBtns.size()); }
    /// Opens tab `index` and lets Next and Done be pressed as its rules allow.
    void Open(int index);
    void AskForAd() const;
    void ShowNextOrDone(bool done) const;
    void FitScreen();
    Task<> DoSpawnItem(int type, CancellationToken token);

    static constexpr int kLastTab = 6;

    TemplateRef itemBtn;
    Ref<GameObject> content;
    Ref<GameObject> selectFrame;
    Ref<GameObject> viewPort;
    Ref<Button> nextBtn;
    Ref<Button> doneBtn;
    std::vector<Ref<slurpkin::TypeBtn>> typeBtns;
    Sprite tagDone;
    Sprite tagSelecting;
    Sprite unlocked;
    Sprite locked;
    Sprite selecting;
    Ref<GridLayout> group;

    /// The viewport's height on a screen of 9:16 or wider, on one down to 0.48 and on a narrower one.
    float viewHeightWide = 346.5f;
    float viewHeightTall = 395.5f;
    float viewHeightTallest = 521.47f;
    float viewWidth = 934;
    float narrowScale = 0.85f;
    /// Room below the grid's last row on a narrow screen.
    float narrowBottomPadding = 144;

    ButtonPool<ItemBtn> listGo;
    GridFill fill;
    SpriteAtlas spriteAtlas;
    bool isInit = false;
};

}  // namespace slurpkin
