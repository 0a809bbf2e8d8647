/*
 * Drives the pet's skeleton from the saved needs and from touches, meals, sleep and toys.
 * UpdateDirty turns the needs into curAnim, the looping mood that one-shot reactions queue behind
 * themselves so that the body track falls back to it. Touches enter through OnInteractModel, which
 * splits them into hits, run as a task, and strokes, which raise the play need. The flags
 * canInteract, isInteract, isSleeping and isFollow keep these activities apart, and the hunger
 * call in LateUpdate waits for all four. While something is followed, FixedUpdate moves the eye
 * target and, with the laser out, the pet too.
 */
#include "pet/model/ModelController.h"

#include <array>

#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Input.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "pet/model/PetSoundControll.h"
#include "pet/needs/NeedDrain.h"
#include "pet/needs/Needs.h"
#include "pet/needs/PetController.h"

namespace slurpkin {
namespace {

// Needs below this show: food makes the pet hungry, play makes it sad, energy makes it sleepy and
// cleanliness brings out the dirt.
constexpr float kContentNeed = 70;
constexpr float kLightDirt = 50;
constexpr float kHeavyDirt = 20;
constexpr float kAngerBonus = 20;
constexpr float kAngrySoundDelay = 0.2f;
constexpr float kHitAngrySoundDelay = 0.15f;
constexpr float kDizzySoundDelay = 0.4f;
constexpr float kSnoreDelay = 1.3f;
constexpr float kBackToMiddleSeconds = 0.1f;
constexpr int kEyeResetMilliseconds = 50;

// The worn pieces, in the order they are put on: the saved slot, the skin family and where the found skin is kept.
struct Piece {
    int slot;
    const char* family;
    const Skin* ModelController::* found;
};

PetSoundControll* Sounds() {
    return PetController::Instance ? PetController::Instance->SoundCtrl() : nullptr;
}

bool LaserIsOut() {
    return PetController::Instance && PetController::Instance->isLaser();
}

}  // namespace

SLURPKIN_COMPONENT(ModelController);

void ModelController::Describe(Schema<ModelController>& schema) {
    schema.Field("skeleton", &ModelController::skeleton);
    schema.Field("eyeFollow", &ModelController::eyeFollow);
    schema.Field("waitTime", &ModelController::waitTime);
    schema.Field("speed", &ModelController::speed);
    schema.Field("walkSeconds", &ModelController::walkSeconds);
}

// Names the animations that this class plays by string, so a new one belongs in this list too. The
// skins of worn pieces are not listed, since their names are built from saved numbers.
void ModelController::Check() const {
    skeleton->RequireAnimations({"hello",        "idle",   "sad",    "sleepy1", "hungry", "mouth",
                                 "bite",         "chew",   "happy2", "hit_L",   "hit_R",  "dizzy",
                                 "angry",        "jump",   "happy1", "sleepy2", "sleep",  "playful",
                                 "playful_jump", "move_L", "move_R", "dirty1",  "dirty2", "dirty3"});
    skeleton->RequireSkins({"base"});
}

void ModelController::Awake() {
    // The resting place of the eye target, to which ResetEyeTarget returns it.
    eyePos = eyeFollow->LocalPosition();
    // The bite sound hangs on the skeleton's event rather than on OnFeeding, so it falls in time
    // with the animation.
    skeleton->onEvent.Add(this, [](const std::string& name) {
        if (name == "bite" && Sounds()) Sounds()->PlayBiteSound(0);
    });
    if (PetController::Instance) PetController::Instance->updatePer10.Add(this, [this] { UpdateDirty(); });
}

void ModelController::OnDestroy() {
    if (PetController::Instance) PetController::Instance->updatePer10.Remove(this);
}

void ModelController::OnEnable() {
    skeleton->SetAnimation(kBodyTrack, "hello", false);
    skeleton->AddAnimation(kBodyTrack, curAnim, true);
}

void ModelController::SetUp() {
    canInteract = true;
    ClearToCurrent();
    UpdateDirty();
}

// Builds the combined skin anew from the base, so a piece that was taken off leaves nothing
// behind. A saved 3 in slot 0 looks up "hat/3"; zero or less leaves the slot bare.
void ModelController::ClearToCurrent() {
    const std::array<Piece, 4> pieces = {{{3, "glasses/", &ModelController::glassesSkin},
                                          {1, "clothes/", &ModelController::clothesSkin},
                                          {0, "hat/", &ModelController::hatSkin},
                                          {2, "shoes/", &ModelController::shoeSkin}}};
    normal = Skin("Normal");
    if (!baseSkin) baseSkin = skeleton->FindSkin("base");
    normal.Add(baseSkin);
    for (const Piece& piece : pieces) {
        const int worn = PrefInfo::GetPetItem(piece.slot);
        this->*piece.found = worn > 0 ? skeleton->FindSkin(piece.family + std::to_string(worn)) : nullptr;
        normal.Add(this->*piece.found);
    }
    skeleton->SetSkin(normal);
}

// Mood and dirt

int ModelController::GetState(float emo) {
    if (emo >= kLightDirt) return 1;
    if (emo >= kHeavyDirt) return 2;
    return 3;
}

// Play is asked before energy, so a pet with play 60 and energy 10 is sad, not sleepy.
std::string ModelController::StateAnimation(float play, float energy) {
    if (play < kContentNeed) return "sad";
    if (energy < kContentNeed) return "sleepy1";
    return "idle";
}

void ModelController::UpdateDirty() {
    isHungry = PrefInfo::EmoBuilding(needs::kFood) < kContentNeed;
    curAnim = StateAnimation(PrefInfo::EmoBuilding(needs::kPlay), PrefInfo::EmoBuilding(needs::kEnergy));
    // Only an idling pet changes at once, so a reaction or a meal in progress is not cut short.
    if (skeleton->CurrentAnimation(kBodyTrack) == "idle") skeleton->SetAnimation(kBodyTrack, curAnim, true);
    const float clean = PrefInfo::EmoBuilding(needs::kClean);
    if (clean >= kContentNeed) {
        isDirty = false;
        skeleton->SetEmptyAnimation(kDirtTrack, 0);
        return;
    }
    isDirty = true;
    // A clean need of 60 gives "dirty1", 35 gives "dirty2" and 10 gives "dirty3".
    const std::string dirt = "dirty" + std::to_string(GetState(clean));
    // Setting the same loop again would start it over at each update.
    if (skeleton->CurrentAnimation(kDirtTrack) != dirt) skeleton->SetAnimation(kDirtTrack, dirt, true);
}

// Takes the dirt off the picture only. The saved need is untouched, so the next UpdateDirty brings
// the dirt back if the need is still below kContentNeed.
void ModelController::ClearDirty() {
    skeleton->SetEmptyAnimation(kDirtTrack, 0);
}

// The mood is queued as it stands at the call, so curAnim has to be brought up to date beforehand,
// as StopSleepMode does.
void ModelController::PlayOnce(const std::string& name) {
    skeleton->SetAnimation(kBodyTrack, name, false);
    skeleton->AddAnimation(kBodyTrack, curAnim, true);
}

void ModelController::LoopState() {
    skeleton->SetAnimation(kBodyTrack, curAnim, true);
}

void ModelController::LateUpdate() {
    // Every now and then a hungry pet says so.
    if (isFollow || isSleeping || isInteract || !canInteract || !isHungry) return;
    // The count pauses while the pet is busy and goes on from where it was, instead of starting
    // over.
    count += Time::DeltaTime();
    if (count < waitTime) return;
    count = 0;
    PlayOnce("hungry");
}

// Touches

void ModelController::OnInteractModel(BodyPet part, Vec2 offset, bool quickClick) {
    // During a reaction to a body or leg tap canInteract is false, so both taps and strokes are
    // dropped here.
    if (isSleeping || !canInteract || LaserIsOut()) return;
    SoundManager::Instance->StopSFX();
    if (quickClick) {
        StartTask(OnHitModel(part, offset));
    } else {
        OnDragModel(part, offset);
    }
}

// A body or leg tap holds further touches back until its reaction ends. A head tap does not wait,
// so quick taps can follow one another and add up in hitTime; a tap elsewhere sets that count back
// to zero.
Task<> ModelController::OnHitModel(BodyPet part, Vec2 offset) {
    canInteract = false;
    PetSoundControll* sounds = Sounds();
    if (part != BodyPet::Head) {
        hitTime = 0;
        const std::string reaction = part == BodyPet::Body ? "angry" : "jump";
        if (sounds && part == BodyPet::Body) {
            sounds->PlayTouchSound();
            sounds->PlayAngrySound(kAngrySoundDelay);
        } else if (sounds) {
            sounds->PlayScareSound();
        }
        PlayOnce(reaction);
        // The reaction ends when it is over, whatever mood the pet has moved to meanwhile.
        const float length = skeleton->AnimationLength(reaction);
        co_await WaitUntil([this, reaction, length] {
            return skeleton->CurrentAnimation(kBodyTrack) != reaction || skeleton->AnimationTime(kBodyTrack) >= length;
        });
        canInteract = true;
        co_return;
    }
    ++hitTime;
    if (sounds) sounds->PlayHitSound();
    skeleton->SetAnimation(kBodyTrack, offset.x < 0 ? "hit_L" : "hit_R", false);
    // With a HitTime of 3, the first two head taps end in "dizzy" and the third in "angry", which
    // adds 20 to the saved anger bonus and starts the count again.
    if (hitTime == PrefInfo::HitTime()) {
        hitTime = 0;
        skeleton->AddAnimation(kBodyTrack, "angry", false);
        if (sounds) sounds->PlayAngrySound(kHitAngrySoundDelay);
        PrefInfo::SetBonusAngry(PrefInfo::GetBonusAngry() + kAngerBonus);
        if (PetController::Instance) PetController::Instance->UpdateAngry();
    } else {
        skeleton->AddAnimation(kBodyTrack, "dizzy", false);
        if (sounds) sounds->PlayDizzySound(kDizzySoundDelay);
    }
    skeleton->AddAnimation(kBodyTrack, curAnim, true);
    canInteract = true;
    FireBaseManager::LogEvent("Tap_Pet");
}

void ModelController::OnDragModel(BodyPet part, Vec2 offset) {
    // A finger held still repeats its offset and earns nothing; strokes on the leg are ignored.
    if (part == BodyPet::Leg || offset == previous) return;
    isInteract = true;
    previous = offset;
    if (skeleton->CurrentAnimation(kBodyTrack) != "happy1") {
        skeleton->SetAnimation(kBodyTrack, "happy1", true);
        // Ends the earlier wait for the release, so that two of them cannot both put the mood
        // back.
        strokeEnd.Stop();
        strokeEnd = StartRoutine(BackToStateWhenReleased());
    }
    // The gain is scaled by the frame time: with speed 1, two seconds of steady stroking, called
    // once a frame, add about 2 points, up to kFullNeed.
    PrefInfo::SetEmoBuilding(needs::kPlay,
                             std::min(kFullNeed, PrefInfo::EmoBuilding(needs::kPlay) + speed * Time::DeltaTime()));
    if (PetController::Instance) PetController::Instance->UpdateEmo(needs::kPlay);
}

// Waits for the pointer itself, not for StopInteract, so a finger that slides off the zone keeps
// "happy1" going until it is lifted.
Task<> ModelController::BackToStateWhenReleased() {
    co_await WaitWhile([] { return Input::PointerHeld(); });
    LoopState();
}

void ModelController::StopInteract() {
    canInteract = true;
    isInteract = false;
}

// Meals and sleep

void ModelController::SetAnimReadyToEat(bool isReady) {
    // Both branches yield a temporary string, which the reference keeps alive to the end of the
    // method.
    const std::string& wanted = isReady ? std::string("mouth") : curAnim;
    if (skeleton->CurrentAnimation(kBodyTrack) != wanted) skeleton->SetAnimation(kBodyTrack, wanted, true);
}

void ModelController::OnFeeding(int /*itemID*/) {
    skeleton->SetAnimation(kBodyTrack, "bite", false);
    skeleton->AddAnimation(kBodyTrack, "chew", false);
    // Judged by the food need saved at the time of this call, not at the end of the chewing.
    if (PrefInfo::EmoBuilding(needs::kFood) > kContentNeed) skeleton->AddAnimation(kBodyTrack, "happy2", false);
    skeleton->AddAnimation(kBodyTrack, curAnim, true);
}

void ModelController::ToSleepMode() {
    isSleeping = true;
    skeleton->SetAnimation(kBodyTrack, "sleepy2", false);
    skeleton->AddAnimation(kBodyTrack, "sleep", true);
    if (PetSoundControll* sounds = Sounds()) {
        sounds->PlayYawningSound(0);
        // The delay leaves room for the yawn before the snoring starts.
        sounds->PlaySnoringSound(kSnoreDelay);
    }
}

void ModelController::StopSleepMode() {
    isSleeping = false;
    // The mood is chosen first because PlayOnce queues it. Sounds are stopped before the yawn,
    // since the other way round the yawn would be cut off with the snoring.
    UpdateDirty();
    PlayOnce("happy2");
    SoundManager::Instance->StopSFX();
    if (PetSoundControll* sounds = Sounds()) sounds->PlayYawningSound(0);
}

// Toys and the laser

void ModelController::SetEyeTrackFollow(GameObject& target) {
    isFollow = true;
    follow = &target;
    eyeFollow->SetActive(true);
    skeleton->SetAnimation(kBodyTrack, "playful", true);
}

void ModelController::FixedUpdate() {
    if (isFollow) FollowStep();
}

void ModelController::FollowStep() {
    // The followed object has gone: the eyes are reset, the mood returns and the pet slides back
    // to x = 0, keeping its height.
    if (eyeFollow->ActiveSelf() && !follow) {
        isFollow = false;
        DeaActiveEyeFollow();
        LoopState();
        Tweens::Cancel(Object());
        Tweens::Move(Object(), {0, Object().Position().y}, kBackToMiddleSeconds);
        return;
    }
    if (!follow) return;
    eyeFollow->SetPosition(follow->Position());
    if (!LaserIsOut()) return;
    const std::string walk = eyeFollow->Position().x < 0 ? "move_L" : "move_R";
    if (skeleton->CurrentAnimation(kBodyTrack) != walk) skeleton->SetAnimation(kBodyTrack, walk, true);
    // The target moves between steps, so the earlier move is dropped for a new one; otherwise old
    // moves would go on pulling towards places the dot has left.
    Tweens::Cancel(Object());
    Tweens::Move(Object(), {eyeFollow->Position().x, Object().Position().y}, walkSeconds);
}

void ModelController::DeaActiveEyeFollow() {
    StartTask(ResetEyeTarget());
}

Task<> ModelController::ResetEyeTarget() {
    if (!eyeFollow->ActiveSelf()) co_return;
    eyeFollow->SetLocalPosition(eyePos);
    // The target stays active for 0.05 seconds at its resting place before it is switched off. The
    // float divisor matters, as 50 / 1000 in whole numbers would be zero.
    co_await Delay(kEyeResetMilliseconds / 1000.0f);
    eyeFollow->SetActive(false);
}

void ModelController::SetTriggerJump() {
    // A jump under way is not started over by a second trigger.
    if (skeleton->CurrentAnimation(kBodyTrack) == "playful_jump") return;
    skeleton->SetAnimation(kBodyTrack, "playful_jump", false);
    // Back to watching the toy, or, after a wash with nothing to watch, to the mood.
    skeleton->AddAnimation(kBodyTrack, isFollow ? std::string("playful") : curAnim, true);
}

}  // namespace slurpkin
