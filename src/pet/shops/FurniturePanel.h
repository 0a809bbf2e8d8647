#pragma once

#include <string>
#include <vector>

#include "core/data/RoomData.h"
#include "core/panels/NewPanel.h"
#include "engine/math/Math.h"

namespace slurpkin {

class Animator;
class FurnitureBtn;
class FurnitureController;
class Image;
class PointFurniture;
class Text;

/// The rooms' furniture: a marker on every place of a room, and a box that steps through the variants of the chosen
/// place, each shown in the room behind. A locked variant is bought with gems or unlocked with videos.
class FurniturePanel final : public NewPanel<FurniturePanel> {
public:
    static void Describe(Schema<FurniturePanel>& schema);
    /// The device's back button leads home, as the home button does.
    void OnBack() override { OnClickHome(); }
    static constexpr int kRooms = 4;

    /// Lets go of the variants that were only previewed.
    void Deactive() override;

    void SetUp();
    void ShowFurniture(int roomID);
    static std::string GetTitleName(int roomID);
    /// The event of a choice, empty for a place outside the table.
    static std::string EventName(int roomID, int itemID, int id);

    void OnNextRoom();
    void OnPreviousRoom();
    void OnNextFurniture();
    void OnPreviousFurniture();
    void OnClickBuyGem();
    void OnWatchAd();
    void OnClickSelected();
    void OnClickHome();
    void OnClickItem(int item, const GameObject& t, FurnitureBtn& button);

    void ShowDetail();
    void UnlockFurniture();
    void OnSelectedFur();

private:
    void StepFurniture(int step);
    /// A video for this place's variant, counted whatever the box shows by the time it ends.
    static bool CountVideo(int roomID, int itemID, int id, int required);

    std::vector<Ref<GameObject>> buildins;
    std::vector<Ref<PointFurniture>> points;
    Ref<GameObject> buyBtn;
    Ref<GameObject> chooseBtn;
    Ref<GameObject> selectedBtn;
    Ref<GameObject> detailBox;
    Ref<Text> gemText;
    Ref<Text> adText;
    Ref<Text> titleName;
    Ref<Text> furName;

    bool canClick = false;
    int curRoom = 0;
    int curItem = 0;
    int curID = 0;
    int itemStorage = 1;
    FurPartData curData;
    Ref<FurnitureController> curCtrl;
    std::string curName;
    Ref<FurnitureBtn> btn;
};

/// The tappable head of a place's marker, which glows while its place is chosen.
class FurnitureBtn final : public Component {
public:
    static void Describe(Schema<FurnitureBtn>& schema);
    void Awake() override;
    void OnDisable() override { DisableAnim(); }

    void OnClick();
    void EnableAnim();
    void DisableAnim();

private:
    int roomID = 0;
    int itemID = 0;
    Ref<Animator> anim;
    Ref<Image> img;
    Color enbaleColor = Color::FromBytes(220, 255, 81, 255);
};

/// A marker that grows out of its place: a line up from a dot, and the button at its top.
class PointFurniture final : public Component {
public:
    static void Describe(Schema<PointFurniture>& /*schema*/) {}
    void OnDisable() override { ResetPos(); }

    void SetUp();
    void Show();
    void ResetPos();

private:
    Ref<GameObject> line;
    Ref<GameObject> dot;
    Ref<GameObject> preview;
    Vec2 originalPos{0};
    bool isSetUp = false;
};

}  // namespace slurpkin
