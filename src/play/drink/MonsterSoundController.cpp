/*
 * Turns the moments of the drink level into sound effects by choosing a clip, a delay and a volume
 * and passing them to SoundManager. The methods go through one local helper, and those that depend
 * on the creature read the chosen character's id from PrefInfo at the moment of the call, so a
 * change of character needs no notice here. Two pieces of state change during play: the order of
 * the item clicks and the flag that spaces out the "ahh". SoundManager's instance must exist
 * before a clip is asked for.
 */
#include "play/drink/MonsterSoundController.h"

#include "core/saved/PrefInfo.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

/// The ids of the characters that have a voice of their own.
enum Character { kFuzzy = 1, kHorned, kGiant, kPig, kCat };
// The item type under which PrefInfo keeps the id of the chosen character; that id is compared
// with the Character values, which run from 1 to 5.
constexpr int kCharacterType = 6;

constexpr float kBelchDelay = 4;
constexpr float kLaughDelay = 5;
constexpr float kCatLaughDelay = 4.7f;
constexpr float kWinDelay = 2;
constexpr float kFuzzyWinDelay = 3.5f;
constexpr float kHornedWinDelay = 3.3f;
constexpr float kCatWinDelay = 1;
constexpr float kKitchenWinDelay = 3.5f;
constexpr float kLoseDelay = 3;
constexpr float kShyDelay = 0.1f;
constexpr float kAhhPauseSeconds = 1;
constexpr float kLoseVolume = 0.8f;
constexpr float kHitTableVolume = 0.7f;

int curChar() {
    return PrefInfo::GetCurID(kCharacterType);
}

// Takes the delay before the volume, the reverse of PlaySFX, because most callers here set only a
// delay. Mind the order when passing both.
void Play(const AudioClip& clip, float delay = 0, float volume = 1) {
    SoundManager::Instance->PlaySFX(clip, volume, delay);
}

}  // namespace

SLURPKIN_COMPONENT(MonsterSoundController);

void MonsterSoundController::Describe(Schema<MonsterSoundController>& schema) {
    // The three lists that a clip is picked from are Required; Check adds a minimum size for the
    // first of them.
    schema.Required("itemClickSfxs", &MonsterSoundController::itemClickSfxs);
    schema.Required("dropToWaterSFX", &MonsterSoundController::dropToWaterSFX);
    schema.Required("knockSFX", &MonsterSoundController::knockSFX);
    schema.Field("btnClick", &MonsterSoundController::btnClick);
    schema.Field("fillWaterSFx", &MonsterSoundController::fillWaterSFx);
    schema.Field("drinkSFX", &MonsterSoundController::drinkSFX);
    schema.Field("belchSFX", &MonsterSoundController::belchSFX);
    schema.Field("laughSFX", &MonsterSoundController::laughSFX);
    schema.Field("droolSFX", &MonsterSoundController::droolSFX);
    schema.Field("shySFX", &MonsterSoundController::shySFX);
    schema.Field("ahhSFX", &MonsterSoundController::ahhSFX);
    schema.Field("cameraSFX", &MonsterSoundController::cameraSFX);
    schema.Field("evilSFX", &MonsterSoundController::evilSFX);
    schema.Field("hitTableSFX", &MonsterSoundController::hitTableSFX);
    schema.Field("normalWin", &MonsterSoundController::normalWin);
    schema.Field("loseClip", &MonsterSoundController::loseClip);
    schema.Field("fuzzySFX", &MonsterSoundController::fuzzySFX);
    schema.Field("hornedSFX", &MonsterSoundController::hornedSFX);
    schema.Field("giantSFX", &MonsterSoundController::giantSFX);
    schema.Field("pigSFX", &MonsterSoundController::pigSFX);
    schema.Field("catSFX", &MonsterSoundController::catSFX);
    schema.Field("fuzzyWin", &MonsterSoundController::fuzzyWin);
    schema.Field("hornedWin", &MonsterSoundController::hornedWin);
    schema.Field("catWin", &MonsterSoundController::catWin);
    schema.Field("catLaug", &MonsterSoundController::catLaug);
    schema.Field("catCry", &MonsterSoundController::catCry);
}

void MonsterSoundController::Check() const {
    // PlayRandomSFX draws from index 1 upwards, so a list of one clip would leave it nothing to
    // draw.
    if (itemClickSfxs.size() < 2) throw std::runtime_error("itemClickSfxs needs two clips to take turns");
}

void MonsterSoundController::PlayRandomSFX(float volume) {
    // The front holds the clip played last and the draw starts at 1, so that clip cannot come up
    // again at once. With clips A, B, C and a draw of 2 the list becomes C, B, A and C plays; the
    // next draw is between B and A.
    std::swap(itemClickSfxs.at(0), itemClickSfxs.at(Random::Range(1, static_cast<int>(itemClickSfxs.size()))));
    Play(itemClickSfxs.front(), 0, volume);
}

void MonsterSoundController::PlayBtnClick() const {
    Play(btnClick);
}

void MonsterSoundController::PlayFillWaterSFX() const {
    // The stop has to come first, or it would silence the water as well.
    SoundManager::Instance->StopSFX();
    Play(fillWaterSFx);
}

void MonsterSoundController::PlayDropToWaterSFX() const {
    Play(DrawClip(dropToWaterSFX));
}

void MonsterSoundController::PlayDrinkWaterSFX(bool isWin) const {
    // All the clips are queued now and their delays count from this same moment: the belch comes
    // at 4 s, then the laugh at 5 s, or at 4.7 s for the cat.
    Play(drinkSFX);
    Play(belchSFX, kBelchDelay);
    if (!isWin) return;
    if (curChar() == kCat) {
        Play(catLaug, kCatLaughDelay);
    } else {
        Play(laughSFX, kLaughDelay);
    }
}

void MonsterSoundController::PlayFinishSFX() const {
    Play(belchSFX, kBelchDelay);
    Play(laughSFX, kLaughDelay);
}

void MonsterSoundController::PlayWinClip() const {
    switch (curChar()) {
        case kFuzzy:
            return Play(fuzzyWin, kFuzzyWinDelay);
        case kHorned:
            return Play(hornedWin, kHornedWinDelay);
        case kCat:
            return Play(catWin, kCatWinDelay);
        // The giant, the pig and characters without a voice of their own share the normal clip.
        default:
            return Play(normalWin, kWinDelay);
    }
}

void MonsterSoundController::PlayNormalWin() const {
    Play(normalWin, kKitchenWinDelay);
}

void MonsterSoundController::PlayLoseClip() const {
    Play(loseClip, kLoseDelay, kLoseVolume);
}

void MonsterSoundController::PlayDumbSFX() const {
    Play(shySFX, kShyDelay);
}

void MonsterSoundController::PlayMonsterSound(int id, float delay) const {
    switch (id) {
        case kFuzzy:
            return Play(fuzzySFX, delay);
        case kHorned:
            return Play(hornedSFX, delay);
        case kGiant:
            return Play(giantSFX, delay);
        case kPig:
            return Play(pigSFX, delay);
        case kCat:
            return Play(catSFX, delay);
        default:
            // This path has its own fixed delay of 0.1 s; the delay passed in applies to the five
            // voices above.
            return PlayDumbSFX();
    }
}

void MonsterSoundController::PlayMonsterCry() const {
    if (curChar() == kCat) Play(catCry);
}

void MonsterSoundController::PlayAhhSFX(float delay) {
    if (isLau) return;
    // The pause runs from the call and not from the delayed start of the clip. Calls at 0, 0.4 and
    // 1.2 s play the first and the third; the second is dropped, not queued.
    isLau = true;
    Play(ahhSFX, delay);
    Invoke(kAhhPauseSeconds, [this] { isLau = false; });
}

void MonsterSoundController::PlayEvilSFX(float delay) const {
    Play(evilSFX, delay);
}

void MonsterSoundController::PlayDroolinSFX() const {
    Play(droolSFX);
}

void MonsterSoundController::PlayCameraSFX() const {
    Play(cameraSFX);
}

void MonsterSoundController::PlayKnockSFX() const {
    Play(DrawClip(knockSFX));
}

void MonsterSoundController::PlayHitTableSFX() const {
    Play(hitTableSFX, 0, kHitTableVolume);
}

}  // namespace slurpkin
