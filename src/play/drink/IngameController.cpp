/*
 * Drives the character of the drink game on two tracks of one skeleton: the body track carries
 * idle, drinking and the ending, while the emotion track carries reactions and kitchen choices. A
 * pick enters at `OnClick`, waits in `React` until the spawner has placed the item, and then sets
 * off a reaction and updates what the ending depends on. `SetFinish` turns that into a queue of
 * animations, and `Clear` prepares the next round. The straw and the fades between places run on
 * tweens, which a newer request cancels before it starts its own.
 */
#include "play/drink/IngameController.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/TypeItems.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/session/GameController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Input.h"
#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Rig.h"
#include "engine/tween/Tweens.h"
#include "pet/home/Home.h"
#include "pet/needs/PetController.h"
#include "play/drink/MonsterSoundController.h"
#include "play/drink/NewGameUI.h"
#include "play/drink/SpawnController.h"
#include "play/drink/StrawController.h"

namespace slurpkin {
namespace {

constexpr int kBodyTrack = 0;
constexpr int kEmotionTrack = 1;

constexpr float kEmotionMix = 0.3f;
constexpr float kEmotionOutMix = 0.2f;
/// A touch lets go of the nag quickly, but not with a jump.
constexpr float kNagOutMix = 0.15f;
constexpr float kChooseMix = 0.2f;
constexpr float kMixMix = 0.4f;
constexpr float kStrawTweenSeconds = 0.2f;
constexpr float kStrawHomeSeconds = 0.05f;

constexpr float kFadeOutSeconds = 0.1f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeInDelay = 0.1f;
constexpr float kTableListFadeInDelay = 0.15f;

/// Fewer toppings than this make it sad, more than `kGreedyToppings` make it greedy.
constexpr int kFewToppings = 5;
constexpr int kGreedyToppings = 12;
/// From this many toppings on, Next makes it drool.
constexpr int kDroolToppings = 10;
/// More ice than this freezes it.
constexpr int kFrozenIce = 9;
constexpr int kIceTopping = 0;
/// Characters 1 to 6 have a spew and a win of their own.
constexpr int kFirstOwnEnding = 1;
constexpr int kLastOwnEnding = 6;

constexpr float kKitchenVoiceDelay = 0.8f;
constexpr int kChooseHappy = 1;
constexpr int kChooseHehe = 0;

constexpr std::string_view kFamilyMark = "blorvex";
constexpr std::string_view kPinkFamily = "pink/";
constexpr std::string_view kCatFamily = "cat/";
constexpr std::string_view kStrawSlot = "straw";
constexpr std::string_view kStrawPrefix = "straw/";

constexpr std::string_view kEmotionPrefix = "emo/";
constexpr std::string_view kIdle = "idle";
constexpr std::string_view kDrink = "drink";
constexpr std::string_view kAngry = "emo/angry2";
constexpr std::string_view kDance = "emo/dancing";
constexpr std::string_view kMix = "mix";
constexpr std::string_view kMixWin = "win2";

std::string EmotionAnimation(std::string_view name) {
    return std::string(kEmotionPrefix) + std::string(name);
}

std::string ChooseAnimation(ChooseType type) {
    switch (type) {
        case ChooseType::left:
            return "choose/left";
        case ChooseType::right:
            return "choose/right";
        case ChooseType::middle:
            return "choose/middle";
        case ChooseType::none:
            break;
    }
    return {};
}

MonsterSoundController* Sounds() {
    return MonsterSoundController::Instance ? MonsterSoundController::Instance.Get() : nullptr;
}

/// Runs a sound of the bank, when there is one.
template <class Play>
std::function<void()> Voice(Play play) {
    // The bank is looked up when the sound is due, not when the function is made, so a scene
    // without one stays silent.
    return [play] {
        if (MonsterSoundController* sounds = Sounds()) play(*sounds);
    };
}

/// A place of `target` in the frame of `frame`'s parent.
struct LocalPlace {
    Vec2 position;
    float rotation;
    Vec2 scale;
};

// Only the parent of `frame` matters, not where `frame` itself stands. With an unrotated parent at
// (2, 0) of scale 2, a target at (6, 0) of scale 1 comes out at (2, 0) with scale 0.5. Without a
// parent, local and world values are the same.
LocalPlace PlaceIn(const GameObject& frame, const GameObject& target) {
    const GameObject* parent = frame.Parent();
    if (parent == nullptr) return {target.Position(), target.Rotation(), target.WorldScale()};
    return {parent->WorldTransform().Inverse().Apply(target.Position()), target.Rotation() - parent->Rotation(),
            target.WorldScale() / parent->WorldScale()};
}

LocalPlace PlaceOf(const GameObject& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void Take(GameObject& object, const LocalPlace& place) {
    object.SetLocalPosition(place.position);
    object.SetLocalRotation(place.rotation);
    object.SetLocalScale(place.scale);
}

void TweenTo(GameObject& object, const LocalPlace& place, float seconds) {
    Tweens::MoveLocal(object, place.position, seconds);
    Tweens::Rotate(object, place.rotation, seconds);
    Tweens::Scale(object, place.scale, seconds);
}

}  // namespace

SLURPKIN_COMPONENT(IngameController);

void IngameController::StrawList::Describe(Schema<StrawList>& schema) {
    schema.Required("list", &StrawList::list);
}

void IngameController::Describe(Schema<IngameController>& schema) {
    schema.Field("backAnim", &IngameController::backAnim);
    schema.Field("strawData", &IngameController::strawData);
    schema.Required("skinNames", &IngameController::skinNames);
    schema.Required("straws", &IngameController::straws);
    schema.Field("purpleWaterId", &IngameController::purpleWaterId);
    schema.Field("_IsIOS", &IngameController::isIOS);
    schema.Field("winParticle", &IngameController::winParticle);
    schema.Required("winSprite", &IngameController::winSprite);
    schema.Required("loseSprite", &IngameController::loseSprite);
    schema.Field("spawnCtrl", &IngameController::spawnCtrl);
    schema.Field("strawCtl", &IngameController::strawCtl);
    schema.Field("listPos", &IngameController::listPos);
    schema.Field("monsterDIY", &IngameController::monsterDIY);
    schema.Field("kitchenTransform", &IngameController::kitchenTransform);
    schema.Field("selectTrans", &IngameController::selectTrans);
    schema.Field("overrideStraw", &IngameController::overrideStraw);
    schema.Field("originalTransform", &IngameController::originalTransform);
    schema.Field("delayStrawBack", &IngameController::delayStrawBack);
    schema.Field("drooling", &IngameController::drooling);
    schema.Field("envious", &IngameController::envious);
    schema.Field("happy", &IngameController::happy);
    schema.Field("hehe", &IngameController::hehe);
    schema.Field("sad", &IngameController::sad);
    schema.Field("selfie", &IngameController::selfie);
    schema.Field("shy", &IngameController::shy);
    schema.Field("stubborn", &IngameController::stubborn);
    schema.Field("thoughtful", &IngameController::thoughtful);
    schema.Field("waitTime", &IngameController::waitTime);
}

// Gathers the skins and animations that this class asks for by name and requires them in one go,
// so that a wrong name shows up here and not in the middle of a round. An animation newly used
// below belongs in this list too.
void IngameController::Check() const {
    std::vector<std::string> skins;
    skins.reserve(skinNames.size());
    for (size_t id = 0; id < skinNames.size(); ++id) skins.push_back(GetSkinName(static_cast<int>(id)));
    for (const StrawList& straw : straws) {
        // `SetStraw` picks one of these at random, which needs at least one entry.
        if (straw.list.empty()) throw std::runtime_error("a straw needs at least one skin");
        for (const std::string& name : straw.list) skins.push_back(std::string(kStrawPrefix) + name);
    }
    backAnim->RequireSkins(skins);

    std::vector<std::string> animations{std::string(kIdle),
                                        std::string(kDrink),
                                        std::string(kAngry),
                                        std::string(kDance),
                                        std::string(kMix),
                                        std::string(kMixWin),
                                        "spew",
                                        "win",
                                        "spew_frozen",
                                        "win_frozen",
                                        "spew_die",
                                        "win_die"};
    for (const std::string* emotion :
         {&drooling, &envious, &happy, &hehe, &sad, &selfie, &shy, &stubborn, &thoughtful}) {
        animations.push_back(EmotionAnimation(*emotion));
    }
    for (ChooseType type : {ChooseType::left, ChooseType::right, ChooseType::middle}) {
        animations.push_back(ChooseAnimation(type));
        animations.push_back(ChooseAnimation(type) + "_hold");
    }
    for (int id = kFirstOwnEnding; id <= kLastOwnEnding; ++id) {
        // `GetName` is empty past the end of the skin list: with four skins, ids 4 to 6 are
        // skipped.
        if (GetName(id).empty()) continue;
        animations.push_back(GetName(id) + "spew");
        animations.push_back(GetName(id) + "win");
    }
    backAnim->RequireAnimations(animations);
}

// Set here and not in `Start`, because other components read the instance in their own `Start`.
void IngameController::Awake() {
    Instance = this;
}

void IngameController::Start() {
    normalSkin = Skin("Normal");
    normalSkin.Add(backAnim->FindSkin(GetSkinName(0)));
    backAnim->onEvent.Add(this, [this](const std::string& name) { OnAnimationEvent(name); });
}

// Names

std::string IngameController::GetSkinName(int id) const {
    // A negative id counts as 0, and one past the end throws.
    const std::string& name = skinNames.at(static_cast<size_t>(std::max(id, 0)));
    if (name.find(kFamilyMark) == std::string::npos) return name;
    // Only the marked family comes in two variants: `blorvex` becomes `pink/blorvex` on iOS and
    // `cat/blorvex` elsewhere. Other names pass unchanged.
    return std::string(isIOS ? kPinkFamily : kCatFamily) + name;
}

// The prefix for a character's own ending, built from the bare skin name without a family: a skin
// `abc` gives `abc/`, and so `abc/spew` and `abc/win`. Other characters get an empty prefix and
// with it the shared `spew` and `win`.
std::string IngameController::GetName(int id) const {
    if (id < kFirstOwnEnding || id > kLastOwnEnding || static_cast<size_t>(id) >= skinNames.size()) return {};
    return skinNames[static_cast<size_t>(id)] + "/";
}

// The order of the checks is the ranking: a loss beats everything, purple water beats ice, and ice
// beats the character's own ending. Nine pieces of ice still give the ordinary ending, ten the
// frozen one. A loss has no spew, and `SetFinish` leaves that step out.
IngameController::Ending IngameController::ChooseEnding(bool isWin, bool isPurpleWater, int countIce,
                                                        std::string_view characterPrefix) {
    if (!isWin) return {{}, std::string(kAngry)};
    if (isPurpleWater) return {"spew_die", "win_die"};
    if (countIce > kFrozenIce) return {"spew_frozen", "win_frozen"};
    const std::string prefix(characterPrefix);
    return {fmt::format("{}spew", prefix), fmt::format("{}win", prefix)};
}

int IngameController::CurrentCharacter() {
    return PrefInfo::GetCurID(ToInt(TypeItems::monster));
}

// Emotions

void IngameController::SetEmo(std::string_view emoName, bool isLoop, std::string_view overideEmo,
                              const std::function<void()>& soundAc) {
    // Only the first name gets its prefix here; the override is passed on bare, because the next
    // method adds the prefix when it compares.
    SetPrivateEmo(EmotionAnimation(emoName), isLoop, overideEmo, soundAc);
}

void IngameController::SetPrivateEmo(std::string_view emoName, bool isLoop, std::string_view overideEmo,
                                     const std::function<void()>& soundAc) {
    const std::string& current = backAnim->CurrentAnimation(kEmotionTrack);
    if (!current.empty()) {
        // The same emotion goes on undisturbed, and its sound is not repeated either.
        if (current == emoName) return;
        // The override names the one emotion that may be interrupted; an empty one lets the new
        // emotion interrupt whatever plays. With `envious` given, a request during `emo/sad` is
        // dropped, while one during `emo/envious` takes over from the nag.
        if (!overideEmo.empty() && current != EmotionAnimation(overideEmo)) return;
        backAnim->SetAnimation(kEmotionTrack, emoName, isLoop, kEmotionMix);
    } else {
        // On a free track an empty animation goes first, so that the emotion blends in from the
        // body's pose instead of jumping.
        backAnim->SetEmptyAnimation(kEmotionTrack, kEmotionMix);
        backAnim->AddAnimation(kEmotionTrack, emoName, isLoop);
    }
    // A single emotion clears the track behind it. A looping one stays until something else
    // replaces or empties it.
    if (!isLoop) backAnim->AddEmptyAnimation(kEmotionTrack, kEmotionOutMix);
    // Reached only when the emotion was accepted, so a dropped request makes no sound.
    if (soundAc) soundAc();
}

void IngameController::SetPrivateEmoCharacter(int /*id*/) {
    // The id is ignored: whichever character is picked, it reacts in the same way.
    SetEmo(hehe, false, envious, Voice([](MonsterSoundController& sounds) { sounds.PlayDumbSFX(); }));
}

void IngameController::ReactHappyOrShy() {
    if (DoRandom()) {
        SetEmo(happy, false, envious, Voice([](MonsterSoundController& sounds) { sounds.PlayAhhSFX(0); }));
    } else {
        SetEmo(shy, false, envious,
               Voice([](MonsterSoundController& sounds) { sounds.PlayMonsterSound(CurrentCharacter(), 0); }));
    }
}

// Judged by the number of toppings in the drink: 4 make it sad, 5 to 12 happy or shy, and 13 bring
// on the evil laugh. That last one names no override and so breaks into any other emotion, while
// the rest give way to whatever plays, except the nag.
void IngameController::ReactToToppings(int count) {
    if (count < kFewToppings) {
        SetEmo(sad, false, envious, Voice([](MonsterSoundController& sounds) { sounds.PlayMonsterCry(); }));
    } else if (count > kGreedyToppings) {
        SetEmo(hehe, false, {}, Voice([](MonsterSoundController& sounds) { sounds.PlayEvilSFX(0); }));
    } else {
        ReactHappyOrShy();
    }
}

void IngameController::PlayClickBtnEmoji() {
    SetEmo(thoughtful, false, envious);
}

void IngameController::PlayNextEmoji() {
    if (spawnCtrl->GetListToppin() < kDroolToppings) {
        SetEmo(shy, false, envious,
               Voice([](MonsterSoundController& sounds) { sounds.PlayMonsterSound(CurrentCharacter(), 0); }));
    } else {
        // At 10 toppings or more the drooling interrupts any other emotion; the shy look for 9 or
        // fewer may replace only the nag.
        SetEmo(drooling, false, {}, Voice([](MonsterSoundController& sounds) { sounds.PlayDroolinSFX(); }));
    }
}

bool IngameController::DoRandom() {
    return Random::Range(0, 2) == 0;
}

// A pick

void IngameController::OnClick(ItemHandle item) {
    // An empty handle is ignored. The reaction runs as a routine, since it has to wait for the
    // item to be placed.
    if (item) StartRoutine(React(std::move(item)));
}

Task<> IngameController::React(ItemHandle item) {
    if (NewGameUI::Instance) NewGameUI::Instance->AcitveNextBtn();
    const auto type = static_cast<TypeItems>(item->type);
    if (type == TypeItems::cup) {
        // The cup is the one type that reacts before the wait: the question is whether there was
        // already a drink when the new cup was picked, and placing it could change the answer.
        if (spawnCtrl->hasLiquid()) {
            SetEmo(stubborn, false, envious);
        } else {
            SetEmo(happy, false, envious, Voice([](MonsterSoundController& sounds) { sounds.PlayAhhSFX(0); }));
        }
    }
    // The reactions below wait until the spawner is done with the item, so that the toppings are
    // counted after this one was handled.
    co_await spawnCtrl->SetObj(item);

    switch (type) {
        case TypeItems::liquid:
            // Each liquid sets this anew, so the last one poured decides about the purple ending.
            isPurpleWater = std::ranges::find(purpleWaterId, item->id) != purpleWaterId.end();
            ReactHappyOrShy();
            break;
        case TypeItems::toppin: {
            // Counts picks of ice, not pieces in the glass; `ChooseEnding` compares the sum with
            // its limit.
            if (item->id == kIceTopping) ++countIce;
            ReactToToppings(spawnCtrl->GetListToppin());
            break;
        }
        case TypeItems::straw:
            SetEmo(drooling, false, {}, Voice([](MonsterSoundController& sounds) { sounds.PlayDroolinSFX(); }));
            break;
        case TypeItems::table:
        case TypeItems::background:
            // Has neither an override nor a sound: it breaks into any other emotion, silently.
            SetEmo(selfie, false);
            break;
        case TypeItems::monster:
            SetPrivateEmoCharacter(item->id);
            break;
        // Has reacted already, before the wait.
        case TypeItems::cup:
            break;
    }
}

// The nag

bool IngameController::MayNag() const {
    // There is no nagging while the home screen shows, nor when there is no home at all.
    if (!Home::Instance || Home::Instance->Object().ActiveInHierarchy()) return false;
    return NewGameUI::Instance && NewGameUI::Instance->GetCanClick();
}

void IngameController::Update() {
    // Leaves `countTime` as it is, so the wait is merely paused while clicks are not allowed; a
    // finished round or a hidden interface sets it back to zero below.
    if (!MayNag()) return;
    if (isFinish || !NewGameUI::Instance->Object().ActiveInHierarchy()) {
        countTime = 0;
        return;
    }
    if (Input::PointerPressed()) {
        ClearWaitAnim();
    } else {
        countTime += Time::DeltaTime();
    }
    // With a `waitTime` of 8, the nag begins once just over 8 seconds have passed without a press.
    // It loops, and when the time runs out again `SetPrivateEmo` finds the same emotion playing
    // and lets it be.
    if (countTime > waitTime) {
        countTime = 0;
        SetEmo(envious, true);
    }
}

void IngameController::ClearWaitAnim() {
    countTime = 0;
    // Empties the track only if the nag is on it, so a touch does not cut off a reaction to a
    // pick.
    if (backAnim->CurrentAnimation(kEmotionTrack) == EmotionAnimation(envious)) {
        backAnim->SetEmptyAnimation(kEmotionTrack, kNagOutMix);
    }
}

// The finish

void IngameController::SetFinish(bool isChallenge, bool isWin) {
    // Set first of all: from here on `Update` holds the nag's timer at zero, until `Clear` lifts
    // the flag.
    isFinish = true;
    GameController::PlayVibration(1);
    strawCtl->ActiveEffector();
    spawnCtrl->Finish();

    // Emptied without a blend, so that no leftover emotion covers the drinking on the body track.
    backAnim->SetEmptyAnimation(kEmotionTrack, 0);
    backAnim->SetAnimation(kBodyTrack, kDrink, false);
    // A win queues the drink, the spew and then its looping end. A loss goes from the drink
    // straight to the angry loop, which here plays on the body track.
    const Ending ending = ChooseEnding(isWin, isPurpleWater, countIce, GetName(CurrentCharacter()));
    if (!ending.spew.empty()) backAnim->AddAnimation(kBodyTrack, ending.spew, false);
    backAnim->AddAnimation(kBodyTrack, ending.end, true);

    if (MonsterSoundController* sounds = Sounds()) sounds->PlayDrinkWaterSFX(isWin);
    PlayBurst(isWin);

    // A challenge gets the show but does not count as a round played.
    if (isChallenge) return;
    // Read before the count goes up, so that the event carries the same number as the one `Clear`
    // logged at the start of the round: after 4 finished rounds both use 4, and the next round
    // uses 5.
    const int played = PrefInfo::GetPlayTimes();
    PrefInfo::AddPlayTimes();
    FireBaseManager::LogEvent("COMPLETED_TIME_" + FireBaseManager::GetLevel(played));
}

void IngameController::PlayBurst(bool isWin) {
    // Every shell of the burst throws the one picture.
    const Sprite picture = Random::Pick(isWin ? winSprite : loseSprite);
    for (ParticleSystem* shell : winParticle->Object().GetAllInChildren<ParticleSystem>()) shell->sprites = {picture};
    winParticle->Play();
}

// Resets

void IngameController::Clear() {
    countIce = 0;
    curType = ChooseType::none;
    isFinish = false;
    // `ClearDIY` does the visible part. It is separate because `HideTable` needs it too, without a
    // new round being logged or the ice count being reset.
    ClearDIY();
    FireBaseManager::LogEvent("PLAY_TIME_" + FireBaseManager::GetLevel(PrefInfo::GetPlayTimes()));
}

void IngameController::ClearDIY() {
    winParticle->Clear();
    strawCtl->DeActiveEffector();
    spawnCtrl->Clear();
    // Forgotten along with the drink, or the next `ChangeSkin` would put the old straw back.
    curStraw.clear();
    SetIdle();
}

void IngameController::SetIdle() {
    // Composes the skin without calling `WearStraw`, so the idle character holds no straw.
    ComposeSkin(CurrentCharacter());
    backAnim->SetEmptyAnimation(kEmotionTrack, 0);
    backAnim->SetAnimation(kBodyTrack, kIdle, true);
}

void IngameController::HideTable() {
    ClearDIY();
    spawnCtrl->HideTable();
}

void IngameController::ShowTable() {
    spawnCtrl->ShowTable();
}

// Skins and the straw

void IngameController::ComposeSkin(int id) {
    // Built from nothing each time, so no part of the previous character is carried over.
    skin = Skin("Normal");
    skin.Add(backAnim->FindSkin(GetSkinName(id)));
    backAnim->SetSkin(skin);
}

// Lends the character a straw from the separate straw skeleton. Without a chosen straw, a matching
// attachment or a slot for it, the character stays as it is.
void IngameController::WearStraw() {
    if (curStraw.empty()) return;
    // The slot is looked up in the character's own skeleton, because its index there may differ
    // from the one in `strawData`.
    const int slot = backAnim->FindSlot(kStrawSlot);
    if (const Attachment* attachment = GetStrawAttachment(curStraw); attachment && slot >= 0) {
        backAnim->SetAttachment(slot, *attachment);
    }
}

// Picks one of the skins of this straw at random and remembers it in `curStraw`, so that a later
// change of character keeps the very same straw. A type outside the list throws.
void IngameController::SetStraw(int strawType) {
    curStraw = std::string(kStrawPrefix) + Random::Pick(straws.at(static_cast<size_t>(strawType)).list);
    ComposeSkin(CurrentCharacter());
    // Comes after the skin, since setting a skin can change what the slots hold.
    WearStraw();
}

void IngameController::ChangeSkin(int id) {
    ComposeSkin(id);
    WearStraw();
}

const Attachment* IngameController::GetStrawAttachment(std::string_view name) {
    if (!strawData) return nullptr;
    // Zero stands for not looked up yet, so a slot that really has index 0 is simply searched for
    // again. A negative result is kept and means that there is no such slot.
    if (slotStraw == 0) slotStraw = strawData->FindSlot(kStrawSlot);
    const Skin* strawSkin = strawData->FindSkin(name);
    if (strawSkin == nullptr || slotStraw < 0) return nullptr;
    return strawSkin->FindAttachment(slotStraw, kStrawSlot);
}

// Puts the straw at the place of `t`. With `snap` it jumps there and stays attached; otherwise it
// makes a round trip by tween and ends where it started.
void IngameController::SetStrawPos(const GameObject& t, bool snap) {
    GameObject& straw = *overrideStraw;
    // Tweens still under way and an earlier anchor would both go on moving the straw against the
    // new target.
    Tweens::Cancel(straw);
    straw.SetActive(true);
    strawAnchor = nullptr;
    // Converted into the straw's own parent frame, because the tweens and setters work with local
    // values.
    const LocalPlace target = PlaceIn(straw, t);
    if (snap) {
        Take(straw, target);
        // A cup still lands after it was built, and the straw goes down with it.
        strawAnchor = const_cast<GameObject*>(&t);
        return;
    }
    // Each part goes there, waits, and goes back on its own.
    const LocalPlace home = PlaceOf(straw);
    const float back = delayStrawBack;
    // The callbacks run later and check this reference first, in case the straw is gone by then.
    Ref<GameObject> self(&straw);
    // The trip takes 0.2 s there, `delayStrawBack` at the target and 0.2 s back: 1.4 s with a
    // delay of 1.
    Tweens::MoveLocal(straw, target.position, kStrawTweenSeconds).OnComplete([self, home, back] {
        if (self) Tweens::MoveLocal(*self, home.position, kStrawTweenSeconds).SetDelay(back);
    });
    Tweens::Rotate(straw, target.rotation, kStrawTweenSeconds).OnComplete([self, home, back] {
        if (self) Tweens::Rotate(*self, home.rotation, kStrawTweenSeconds).SetDelay(back);
    });
    Tweens::Scale(straw, target.scale, kStrawTweenSeconds).OnComplete([self, home, back] {
        if (self) Tweens::Scale(*self, home.scale, kStrawTweenSeconds).SetDelay(back);
    });
}

void IngameController::LateUpdate() {
    // Done late in the frame, to follow where the anchor has moved to meanwhile. A hidden straw is
    // left alone.
    if (strawAnchor && overrideStraw->ActiveSelf()) Take(*overrideStraw, PlaceIn(*overrideStraw, *strawAnchor));
}

void IngameController::ResetPosStraw() {
    // Let go first, or `LateUpdate` would pull the straw back to its anchor in every frame of the
    // tween.
    strawAnchor = nullptr;
    Tweens::Cancel(*overrideStraw);
    // Local values are taken over as they stand, which presumes that the straw and
    // `originalTransform` share a parent frame.
    TweenTo(*overrideStraw, PlaceOf(*originalTransform), kStrawHomeSeconds);
}

void IngameController::TurnOffOverrideStraw() {
    strawAnchor = nullptr;
    overrideStraw->SetActive(false);
}

void IngameController::DoSuckAnim(GameObject& obj) {
    spawnCtrl->DoAnimToppin(obj);
}

void IngameController::ReleasToppin(GameObject& obj) {
    spawnCtrl->ReleasGO(obj);
}

// Places and fades

Vec2 IngameController::ListPos() const {
    return listPos->Position();
}

void IngameController::SetAnimNotVisible(std::function<void()> action, float delay, float time) {
    Ref<Skeleton> skeleton = backAnim;
    // The tween belongs to the skeleton's object, which is how `MoveTo` and `ShowAnimVisibleIn`
    // can cancel a fade that is still running.
    Tweens::Value(backAnim->Object(), 1, 0, time,
                  [skeleton](float alpha) { skeleton->color = kWhite.WithAlpha(alpha); })
        .SetDelay(delay)
        .OnComplete([skeleton, action = std::move(action)] {
            skeleton->color = kWhite.WithAlpha(0);
            // The action may be empty. It runs once the character is fully invisible, which makes
            // it the moment to move it.
            if (action) action();
        });
}

void IngameController::SetAnimVisible(std::function<void()> action, float delay, float time) {
    Ref<Skeleton> skeleton = backAnim;
    Tweens::Value(backAnim->Object(), 0, 1, time,
                  [skeleton](float alpha) { skeleton->color = kWhite.WithAlpha(alpha); })
        .SetDelay(delay)
        .OnComplete([skeleton, action = std::move(action)] {
            skeleton->color = kWhite;
            if (action) action();
        });
}

// Takes over position and scale but not the rotation. Being exact copies, these values can later
// be compared with `==` to see whether the character is already there.
void IngameController::DoSetToPos(const GameObject& place) {
    backAnim->Object().SetLocalPosition(place.LocalPosition());
    backAnim->Object().SetLocalScale(place.LocalScale());
}

// Moves the character unseen: it fades out in 0.1 s, jumps, waits for `fadeInDelay` and fades in
// over 0.2 s. With a delay of 0.1 that makes 0.4 s until `ac` is called. `ac` has to hold a
// function, since it is called without a check.
void IngameController::MoveTo(const GameObject& place, float fadeInDelay, std::function<void(bool)> ac) {
    // A move that comes during another one drops the fade of the first, so that the two do not
    // fight over the colour.
    Tweens::Cancel(backAnim->Object());
    Ref<IngameController> self(this);
    Ref<GameObject> target(const_cast<GameObject*>(&place));
    SetAnimNotVisible(
        [self, target, fadeInDelay, ac = std::move(ac)] {
            // If this controller or the place is gone after the fade-out, the move ends here and
            // `ac` is not called.
            if (!self || !target) return;
            self->DoSetToPos(*target);
            self->SetAnimVisible([ac] { ac(true); }, fadeInDelay, kFadeInSeconds);
        },
        0, kFadeOutSeconds);
}

void IngameController::SetToDIYPos(std::function<void(bool)> ac) {
    // Being there already is judged by the scale here, and by the position in the two methods
    // below. In that case `ac` runs before this method returns.
    if (backAnim->Object().LocalScale() == monsterDIY->LocalScale()) {
        ac(true);
        return;
    }
    MoveTo(*monsterDIY, kFadeInDelay, std::move(ac));
}

void IngameController::SetToLRPos(std::function<void(bool)> ac) {
    if (backAnim->Object().LocalPosition() == kitchenTransform->LocalPosition()) {
        ac(true);
        return;
    }
    // The kitchen's move takes 0.4 s in all, the one to the table list 0.45 s because of its
    // longer delay.
    MoveTo(*kitchenTransform, kFadeInDelay, std::move(ac));
}

void IngameController::SetToTableListPos(std::function<void(bool)> ac) {
    if (backAnim->Object().LocalPosition() == selectTrans->LocalPosition()) {
        ac(true);
        return;
    }
    MoveTo(*selectTrans, kTableListFadeInDelay, std::move(ac));
}

void IngameController::ShowAnimVisibleIn() {
    Tweens::Cancel(backAnim->Object());
    Ref<IngameController> self(this);
    // The fade-out takes no time and serves to start from invisible; after 0.1 s the character
    // fades in where it stands.
    SetAnimNotVisible(
        [self] {
            if (self) self->SetAnimVisible({}, kFadeInDelay, kFadeInSeconds);
        },
        0, 0);
}

void IngameController::ShowAll() {
    // The pet gives way to the drink game. `HideAll` does not bring it back, so that is up to the
    // caller.
    if (PetController::Instance) PetController::Instance->Hide();
    Object().Child(0).SetActive(true);
}

void IngameController::HideAll() {
    // Switches the first child and not the object itself, so this component stays active while its
    // picture is hidden.
    Object().Child(0).SetActive(false);
}

void IngameController::SetEmoDance() {
    // Goes straight to the track, past the rules of `SetPrivateEmo`: the dance replaces any
    // emotion and loops until something else takes the track.
    backAnim->SetAnimation(kEmotionTrack, kDance, true);
}

// The kitchen

void IngameController::SetChoose(ChooseType type, bool lastOption, int emo) {
    curType = type;
    // None is merely remembered, which is enough to reset the choice; there is no animation for
    // it.
    if (type == ChooseType::none) return;
    backAnim->SetAnimation(kEmotionTrack, ChooseAnimation(type), false, kChooseMix);
    // After the last option nothing is queued behind the choice, neither an emotion nor an empty
    // animation.
    if (lastOption) return;
    MonsterSoundController* sounds = Sounds();
    // 1 means happy, 0 the evil laugh, and any other number shy. Each voice starts 0.8 s late,
    // since the choice itself plays before the emotion.
    if (emo == kChooseHappy) {
        backAnim->AddAnimation(kEmotionTrack, EmotionAnimation(happy), false);
        if (sounds) sounds->PlayAhhSFX(kKitchenVoiceDelay);
    } else if (emo == kChooseHehe) {
        backAnim->AddAnimation(kEmotionTrack, EmotionAnimation(hehe), false);
        if (sounds) sounds->PlayEvilSFX(kKitchenVoiceDelay);
    } else {
        backAnim->AddAnimation(kEmotionTrack, EmotionAnimation(shy), false);
        if (sounds) sounds->PlayMonsterSound(CurrentCharacter(), kKitchenVoiceDelay);
    }
    backAnim->AddEmptyAnimation(kEmotionTrack, 0);
}

Task<> IngameController::SetChooseHold(ChooseType type, CancellationToken token) {
    const std::string hold = ChooseAnimation(type) + "_hold";
    Ref<Skeleton> skeleton = backAnim;
    // The hold has to wait for its turn, or it would cut off the choice that is still playing. The
    // token lets the caller give up the wait.
    co_await WaitUntil([skeleton] { return skeleton->IsTrackFree(kEmotionTrack); }, token);
    if (type == ChooseType::none) co_return;
    backAnim->SetEmptyAnimation(kEmotionTrack, kChooseMix);
    // Nothing is queued behind the hold, so the next call that uses the track has to end it.
    backAnim->AddAnimation(kEmotionTrack, hold, false, 0, kChooseMix);
}

void IngameController::SetLeftRight(float delay) {
    backAnim->SetAnimation(kEmotionTrack, ChooseAnimation(ChooseType::left), false);
    // `delay` applies to the second look and sets when it follows the first; the track is emptied
    // after both.
    backAnim->AddAnimation(kEmotionTrack, ChooseAnimation(ChooseType::right), false, delay);
    backAnim->AddEmptyAnimation(kEmotionTrack, kChooseMix);
}

void IngameController::SetMix() {
    // Two animations in a row, the mixing and then its happy end, before the track is given back
    // to the body.
    backAnim->SetAnimation(kEmotionTrack, kMix, false, kMixMix);
    backAnim->AddAnimation(kEmotionTrack, kMixWin, false);
    backAnim->AddEmptyAnimation(kEmotionTrack, kEmotionMix);
}

// The events of the rig

void IngameController::OnAnimationEvent(const std::string& name) {
    MonsterSoundController* sounds = Sounds();
    if (sounds == nullptr) return;
    // The rig names the moment at which a sound fits its movement. Names other than these three
    // are ignored.
    if (name == "knock") sounds->PlayKnockSFX();
    if (name == "flash") sounds->PlayCameraSFX();
    if (name == "hit") sounds->PlayHitTableSFX();
}

}  // namespace slurpkin
