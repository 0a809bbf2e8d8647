#pragma once

#include <string>
#include <vector>

#include "core/data/ShareData.h"
#include "core/panels/NewPanel.h"
#include "engine/async/Cancellation.h"
#include "engine/render/SpriteAtlas.h"

namespace slurpkin {

class Image;
class Scrollbar;
class Skeleton;
class Text;

/// A character in the share panel's row of characters.
class CharacterBtn final : public Component {
public:
    static void Describe(Schema<CharacterBtn>& schema);

    void SetUp(int entry, const Sprite& sprite, bool isSelect);
    void OnSelect();
    void OnDeSelect();
    void OnClick();

    int id = 0;
    Ref<Image> mainIcon;
    Ref<Image> frame;
};

/// A pose in the share panel's row of poses, locked behind coins or a video until it is bought.
class AnimBtn final : public Component {
public:
    static void Describe(Schema<AnimBtn>& schema);

    void SetUp(int curId, int curType, const AnimItems& item, const SpriteAtlas& atlas);
    void SetLock(int curID, int curType);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void OnSelect();
    void OnDeSelect();
    bool IsID(int animation) const { return data.id == animation; }
    void OnClick();
    void DoOnClick();

    Ref<Image> mainIcon;
    Ref<Image> frame;
    Ref<GameObject> adsIcon;
    Ref<GameObject> coinObj;
    Ref<GameObject> lockObj;
    Ref<Text> priceText;
    AnimItems data;
};

/// Lets the player pick a character and one of its poses, shows them on a card, and shares a picture of the card.
class SharePanel final : public NewPanel<SharePanel> {
public:
    /// The pose that every opening starts from.
    static constexpr int kFirstAnimation = 5;

    struct AnimState {
        static void Describe(Schema<AnimState>& schema);
        std::string animationName;
        float stopTime = 0;
    };

    static void Describe(Schema<SharePanel>& schema);

    void PostInit() override;
    void Deactive() override;
    void Destroy() override;
    void Update() override;

    void SetUp();
    void OnClickChar(int entry);
    void OnClickAnim(int characterType, int animation);
    void OnClickShare();
    void OnClickClose();
    void MoveLeft() { StartMove(-1); }
    void MoveRight() { StartMove(1); }
    void StopMove();

    Task<> SetSkin(int characterType);
    void SetAnimation(int animation);
    Task<> SetUpCharBtn(int entry);
    Task<> LoadDataAnim(int entry);
    Task<> SetUpAnimBtn(int entry, int curId, int curType, CancellationToken token);
    /// Where the row of characters stands when that entry is chosen, from 0 at the first to 1 at the last picture.
    static float CharacterRowValue(int entry, int sprites);
    int GetIndexByType(int characterType) const;
    int GetMonsterID(int entry) const;
    void HideAll();
    /// Plays the pose until it has run that many seconds, and holds it there.
    void StopAnim(float timeRequire);

    bool canClick = false;
    int type = 0;

private:
    void StartMove(int direction);
    Task<> SetScrollbarCharacter(float value);
    Task<> ResetScrollbarAnim();
    Task<> FreezeAfter(float timeRequire);

    ShareData data;
    AtlasRef monsterIconAsset;
    std::vector<AnimState> animState;
    Ref<Skeleton> skeleton;
    Ref<GameObject> shareRect;
    Ref<GameObject> cardView;
    Ref<GameObject> scrollView;
    Ref<Scrollbar> scrollType;
    Ref<Scrollbar> scrollAnim;
    std::vector<Ref<CharacterBtn>> charBtns;
    std::vector<Ref<AnimBtn>> animBtns;
    Ref<GameObject> firstShare;
    Sprite selectCharSprite;
    Sprite selectAnimSprite;
    Ref<Image> leftImg;
    Ref<Image> rigthImg;
    Color activeColor;
    Color deActiveColor;

    int selectID = kFirstAnimation;
    int selectType = -1;
    SpriteAtlas monsterIconAtlas;
    SpriteAtlas monsterAnimAtlas;
    CancellationSource source;
    bool hasSource = false;
    bool isSpawn = false;
    /// The poses asked for so far; only the latest request fills the row.
    int loadRequests = 0;
    /// The hold of `StopAnim`, while it waits.
    Routine doStopAnim;
    bool isMoving = false;
    int dir = 1;
    float speedMove = 0.5f;

    friend class AnimBtn;
    friend class CharacterBtn;
};

}  // namespace slurpkin
