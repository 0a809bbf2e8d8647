#pragma once

#include <array>

#include "engine/assets/Templates.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class DiskInteract;
class FurnitureController;
class ModelController;
class ParticleSystem;
class RoomController;
class Skin;
class SpriteRenderer;
struct FurPartData;
enum class BodyPet : unsigned char;

/// The pet's house in the world: four rooms, the pet, the dark of the night, the food plate, the shower, the potion
/// burst, the balloon and the snow. Only the pet controller talks to it.
class BuildingController final : public Component {
public:
    static constexpr int kRooms = 4;
    static void Describe(Schema<BuildingController>& schema);
    void OnEnable() override;

    void SetUp();
    void ShowRoom(int id);

    void TurnOnLigth();
    void TurnOffLigth();
    void SwitchLigth();
    bool isTurnOnLight() const;

    void ShowPet();
    void HidePet();
    GameObject* anim() const;
    const Skin* GetCurrentSkin() const;

    /// Previews a variant without saving it. A place or variant that does not exist changes nothing.
    void ChangeItem(int roomID, int itemID, int id);
    FurPartData GetItem(int roomID, int itemID, int id) const;
    FurnitureController* GetCurrentCtrl(int roomID, int itemID) const;
    int GetLength(int roomID, int itemID) const;

    /// Slides the plate in with a food (`itemID` 0) or a drink (1).
    void OnShowDisk(const Sprite& sprite, int itemID, int id);
    void OnFeedPet(int itemID, int id);

    void SpawnItem(int roomID, int itemID);
    bool hasItem() const;
    bool IsSpawning(int roomID) const;

    void SpawnBallon();
    void DestroyBallon();
    bool hasBallon() const { return static_cast<bool>(ballon); }

    /// 1 is the food potion; any other need the energy potion.
    void PlayEnergyParticle(int enegergyID);
    void ShowShower();

    // The pet's own.
    void ChangeStateInteract(bool state);
    void SetReadyToEat(bool state);
    void OnInteract(BodyPet part, Vec2 offset, bool quickClick);
    void StopInteract();
    void SetTriggerJump();
    void SetEyeTrackFollow(GameObject& target);
    void DeaActiveEyeFollow();
    void ClearDirty();
    void UpdateDirty();

    RoomController& Room(int id) const { return *rooms.at(static_cast<size_t>(id)); }
    ModelController& Model() const { return *skeletonAnim; }

private:
    Task<> ShowDisk(Sprite sprite, int itemID);
    Task<> Feed(int itemID, int id);
    Task<> CreateBallon();

    Ref<ModelController> skeletonAnim;
    Ref<GameObject> ligthFilter;
    Ref<SpriteRenderer> foodObj;
    Ref<DiskInteract> diskInteract;
    Ref<GameObject> shower;
    std::array<Ref<RoomController>, kRooms> rooms;
    TemplateRef assetBallon;
    Ref<GameObject> ballonParent;
    Ref<ParticleSystem> pSystem;
    Ref<GameObject> particleSnow;
    Vec2 diskFrom{7, 1.615f};
    Vec2 diskAt{0, 1.615f};

    Routine showDisk;
    bool isFeeding = false;
    Ref<GameObject> ballon;
};

}  // namespace slurpkin
