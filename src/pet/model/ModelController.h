#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/Skin.h"

namespace slurpkin {

class Skeleton;

/// Where the pet was touched.
enum class BodyPet : unsigned char { Head = 0, Body = 1, Leg = 2 };
constexpr auto EnumNames(BodyPet /*part*/) {
    return std::to_array<std::string_view>({"Head", "Body", "Leg"});
}

/// The pet's behaviour: its dressed skin, a looping mood chosen from the needs, the dirt over it, and its answers to
/// taps, strokes, meals, sleep, a toy to watch and the laser dot to chase. Track 0 carries the body, track 2 the dirt.
class ModelController final : public Component {
public:
    static void Describe(Schema<ModelController>& schema);
    static constexpr int kBodyTrack = 0;
    static constexpr int kDirtTrack = 2;

    void Check() const override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void SetUp();
    /// Dresses the pet in what it wears.
    void ClearToCurrent();
    const Skin* GetCurrentSkin() const { return &normal; }
    /// Re-chooses the mood and the dirt from the needs.
    void UpdateDirty();
    void SetUpState() { UpdateDirty(); }
    void ClearDirty();

    void OnInteractModel(BodyPet part, Vec2 offset, bool quickClick);
    void StopInteract();
    void ChangeStateInteract(bool state) { canInteract = state; }
    void SetAnimReadyToEat(bool isReady);
    void OnFeeding(int itemID);
    void ToSleepMode();
    void StopSleepMode();
    void SetEyeTrackFollow(GameObject& target);
    void DeaActiveEyeFollow();
    void SetTriggerJump();

    /// The dirt level of a clean need: 1 from 50, 2 from 20, else 3.
    static int GetState(float emo);
    /// The looping mood for the play and energy needs.
    static std::string StateAnimation(float play, float energy);

    const std::string& CurAnim() const { return curAnim; }
    bool IsSleeping() const { return isSleeping; }
    bool CanInteract() const { return canInteract; }

private:
    Task<> OnHitModel(BodyPet part, Vec2 offset);
    Task<> BackToStateWhenReleased();
    Task<> ResetEyeTarget();
    void OnDragModel(BodyPet part, Vec2 offset);
    void PlayOnce(const std::string& name);
    void LoopState();
    void FollowStep();

    Ref<Skeleton> skeleton;
    Ref<GameObject> eyeFollow;
    Vec2 eyePos{0};
    std::string curAnim = "idle";
    Skin normal;
    // The skins that `normal` is made of: the bare pet and each worn piece (none for a slot left bare).
    const Skin* baseSkin = nullptr;
    const Skin* hatSkin = nullptr;
    const Skin* shoeSkin = nullptr;
    const Skin* clothesSkin = nullptr;
    const Skin* glassesSkin = nullptr;
    bool isDirty = false;
    float waitTime = 10;
    float count = 0;
    bool isHungry = false;
    bool canInteract = true;
    bool isInteract = false;
    int hitTime = 0;
    float speed = 1;
    Vec2 previous{0};
    bool isSleeping = false;
    bool isFollow = false;
    Ref<GameObject> follow;
    Routine strokeEnd;
    float walkSeconds = 0.6f;
};

}  // namespace slurpkin
