#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "pet/gifts/PetPrize.h"

namespace slurpkin {

class BuildingController;
class FurnitureController;
class PetSoundControll;
class Skin;
struct FurPartData;
enum class BodyPet : unsigned char;

/// The keeper of the pet's four needs (0 play, 1 food, 2 clean, 3 energy), which fall in real time and also while the
/// player is away. It owns the soap bubbles, the sleep regain and the leave time, and it is the only door to the
/// building: every other part of the home reaches the rooms, the pet and the balloon through it, and each such call
/// does nothing while there is no building.
class PetController final : public Component {
public:
    static inline Ref<PetController> Instance;
    static void Describe(Schema<PetController>& schema);
    static constexpr int kNeeds = 4;
    /// What the meters, the anger bar and the pet's looks listen to.
    using UpdateEmoBuildin = Event<>;
    /// What the furniture slots listen to.
    using ReleasAction = Event<>;

    void Check() const override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;

    /// Each time the home is set up: the once-per-run start, the drain since the leave time, the building.
    void SetUp();
    void Init();
    /// Applies the drain for the time since "LogOutTime".
    void SetEmo();
    Task<> SpawnBuilding();
    /// Releases the building; the drink scene is shown instead.
    void Hide();

    // Needs and their listeners. Whoever saves a need calls `UpdateEmo` with its index.
    void UpdateEmo(int emo);
    void UpdateAfter10(int emo);
    void UpdateAngry() { ue(); }
    void UpdateAllEmo();
    void SetUpdateEmo();
    void AddEmoToy();
    UpdateEmoBuildin& NeedChanged(int emo);

    // The items of the living room and the bathroom, and the soap's bubbles.
    void SpawnItem(int roomID, int id);
    /// A toy or soap of that room is still being made.
    bool IsSpawningItem(int roomID) const;
    void CreatBubble(Vec2 pos, GameObject& parent);
    void RemoveBuble(GameObject& bubble);
    void ClearBubble();

    // The special gift that a full meter brings, at most twice a day.
    void GetRandomPresent();
    void CreatRandomPresent();
    /// One draw from a table by its percents; none when they end before the roll.
    static std::optional<PetPrize> GetRandom(const std::vector<PetPrize>& table);
    /// Lets go of the pictures that the gift loaded.
    void Releas();

    int GetCurItemID() const { return curItemID; }
    int GetCurRoom() const { return currentRoomID; }
    PetSoundControll* SoundCtrl() const { return soundCtrl.Get(); }
    const Sprite& GEMSPRITE() const { return gemSprite; }
    /// The laser pointer (toy 1) is out in the living room.
    bool isLaser() const;

    // Forwarded to the building.
    void InteractWithModel(BodyPet part, Vec2 offset, bool quickClick);
    void StopInteract();
    void ChangeStateInteract(bool state);
    void SetReadyToEat(bool state);
    void OnShowDisk(const Sprite& sprite, int itemID, int id);
    void OnFeedPet(int itemID, int id);
    void OnSwitchLigth();
    bool isLight() const;
    void ShowRoom(int id);
    void SetEyeTrackFollow(GameObject& target);
    void SetTriggerJump();
    void ChangeItem(int roomID, int itemID, int id);
    void ShowPet();
    void HidePet();
    const Skin* GetCurrentSkin() const;
    GameObject* charTrans() const;
    FurPartData GetData(int roomID, int itemID, int id) const;
    int GetStorageLength(int roomID, int itemID) const;
    FurnitureController* GetCurrentCtrl(int roomID, int itemID) const;
    bool hasBallon() const;
    void SpawnBallon();
    void DestroyBallon();
    void PlayEnergyEffect(int eID);
    void DoReleasAll() { ReleasAll(); }
    BuildingController* Building() const { return buildingCtrl.Get(); }

    // The meters listen to one of these each, the anger bar to `ue`, the pet's looks to `updatePer10`.
    UpdateEmoBuildin ue0, ue1, ue2, ue3, ue, updatePer10;
    /// The furniture slots let go of the variants that were only previewed.
    ReleasAction ReleasAll;

private:
    Task<> SpawnBubble(Vec2 pos, Ref<GameObject> parent, int item);
    void StartFirstRun();

    bool isInit = false;
    float timeFull = 30;
    float speed = 0;
    float curEmo = 0;
    TemplateRef buildingAsset;
    Ref<BuildingController> buildingCtrl;
    Routine spawning;
    int currentRoomID = 0;
    int curItemID = 0;
    Ref<PetSoundControll> soundCtrl;
    std::array<int, kNeeds> curEmote{};

    TemplateRef bubbleAsset;
    std::vector<Sprite> bubbleSprite;
    std::vector<Ref<GameObject>> bubbles;
    bool isSpawn = false;
    int currentBubble = -1;

    Task<> GiveRandomPresent();
    Task<> DrawFirstPrize(int& firstGems);
    Task<std::function<void()>> DrawSecondPrize();
    Task<std::function<void()>> DrawThirdPrize();

    Sprite gemSprite;
    std::vector<PetPrize> prize1;
    std::vector<PetPrize> prize2;
    std::vector<PetPrize> prize3;
    PetPrize curPrize1;
    PetPrize curPrize2;
    PetPrize curPrize3;
    std::vector<Sprite> sprites;
    SpriteAtlas atlas;
};

}  // namespace slurpkin
