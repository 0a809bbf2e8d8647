#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Random.h"
#include "pet/home/Home.h"

namespace slurpkin {

class Animator;
class EmoBar;
class EnergyBtn;
class Image;
class Skeleton;
class Text;

/// The pet house, which is what the home really is: the pet in its four rooms, the room buttons with the need
/// meters, the anger bar, an item box for each room but the bedroom, the light, and the way to the shops. With the
/// new pet flow it also offers potions for an empty food or energy need, a gem chest and a present in turn, and
/// balloons.
class HomePet final : public Home {
public:
    static void Describe(Schema<HomePet>& schema);
    /// The pet house, when the home is one.
    static HomePet* Current();

    /// One entry of the item box.
    struct ItemInteract {
        /// 0 a toy or a food, 1 a drink, 2 a soap.
        int itemID = 0;
        /// Its index in its catalogue.
        int id = 0;
        SpriteRef icon;
        /// Stock, or free uses.
        int amount = 0;
        bool isAd = false;
        /// In gems.
        int coinPrice = 0;
    };

    void LateUpdate() override;

    void SetUp() override;
    void Show() override;
    void Deactive() override;
    Task<> DoShowTutAsync() override { return ShowSpinTutorial(kPetTutorialIconSize); }

    // For the rest of the house.
    void ShowDreamEnergy(unsigned char buildingID);
    void SetDreamObj(EnergyBtn& button);
    void ShowCurItem();
    void StartCountTime(GameObject& itemObj);
    void OnFeedPet();
    void OnClickLightMode();
    void UpdateAdsIconEnergy();

    // Buttons.
    void OnClickRoom(int id);
    void OnClickFurniture();
    void OnClickDress();
    void OnClickShop();
    void OnClickInventory();
    void OnClickDrinkNew();
    void OnClickNextItem();
    void OnClickPreviousItem();
    void OnClickItem();
    void OnClickWatchAdEnergy();
    void OnClickWatchAdTreasureGem();
    void OnClickWatchAdSpecialPresent();

    /// What a gem chest holds for a roll of 0 to 99.
    static int TreasureGems(int roll);

    int CurRoom() const { return curRoom; }
    const std::vector<ItemInteract>& Items() const { return items; }
    int CurItem() const { return curItem; }
    const std::vector<unsigned char>& PotionQueue() const { return buildingID; }

private:
    static constexpr float kPetTutorialIconSize = 157;
    static uint64_t ClockSeed();

    /// Leaves the house, after one tap, for one of its own screens, which it passes these arguments.
    template <class Screen, class... Args>
    void OpenScreen(Args... args);
    void ShowRoom(int id);
    void SetUpItemBox(int tab);
    // One kind of box, without showing or hiding the box itself.
    void SetUpBoxToy() { SetUpBox(&HomePet::CreatListToy); }
    void SetUpBoxFood() { SetUpBox(&HomePet::CreatListFood); }
    void SetUpBoxBath() { SetUpBox(&HomePet::CreatListBath); }
    /// Starts the list over from the given catalogue and shows its first item.
    void SetUpBox(void (HomePet::*creatList)());
    void CreatListToy();
    void CreatListFood();
    void CreatListBath();
    Task<> ShowItem(int item);
    void ShowItemAgain() { StartTask(ShowItem(curItem)); }
    void SpawnCurrent();
    bool IsCounting() const;
    Task<> CountDown(Ref<GameObject> itemObj, int room, int item);
    Task<> ShowDream();
    void StopDream();

    void SetPreviewEnergy();
    void HideDreamEnergy();
    void OnRewardFullEngery();
    void UpdatePotionOffer();
    void UpdateTimedGifts();
    void UpdateBallon();
    Task<> OpenTreasure(int gems);

    // Rooms.
    std::array<Ref<GameObject>, 4> buildingBtns;
    Ref<GameObject> selectFrame;
    int curRoom = 0;
    Ref<EmoBar> emoBar;

    // The item box.
    Ref<GameObject> itemBox;
    Ref<Image> itemMain;
    Ref<Animator> animItem;
    std::vector<ItemInteract> items;
    int curItem = 0;
    /// Shuffles the kitchen's box. Seeded from the moment the house was made, so that a script sees the same order on
    /// every run and the game's one source of chance keeps its own sequence.
    Generator rng{ClockSeed()};
    Ref<GameObject> ad;
    Ref<GameObject> price;
    Ref<Text> priceText;
    Ref<Text> amountText;
    Ref<Image> loadingIMG;
    /// The empty crate that stands in for the picture when the room has nothing to offer.
    Ref<GameObject> itemEmpty;
    Ref<GameObject> itemArrows;
    Sprite shownSprite;

    // The toy or soap that is out.
    float spawnRemainTime = 15;
    Routine doCount;
    Ref<GameObject> curItemObj;
    int countTab = -1;
    int countItem = -1;

    // Light and sleep.
    Ref<Image> ligthBtn;
    /// The switch that `ligthBtn` shows on.
    Ref<GameObject> ligthSwitch;
    Sprite dayLigth;
    Sprite nightLigth;
    Ref<GameObject> group;
    Ref<GameObject> dream;
    Ref<GameObject> dreamAd;
    Routine doShowDream;
    float dreamDelay = 2;

    Ref<Image> spinImg;
    Sprite spinIOS;
    bool isStart = true;

    // The new pet flow.
    bool isNewflow = false;
    Ref<EnergyBtn> dreamEnergy;
    Ref<GameObject> eBtn;
    Ref<GameObject> eAdsIcon;
    Ref<Image> eImage;
    std::vector<unsigned char> buildingID;
    bool showDream = false;
    float delayShowDreamAd = 1;
    float countTime = 0;
    Ref<GameObject> presentBtn;
    Ref<GameObject> treasureBtn;
    Ref<Skeleton> treasureSke;
    bool specialPresent = false;
    float timeRemainNoPanel = 0;
    float timCountBallon = 0;
};

}  // namespace slurpkin
