/*
 * Maps each piece of saved state to a key in the preferences store and reads or writes it there
 * directly. Fixed keys are plain constants, while keys that vary by level, item or date come from
 * a `Family`, whose pattern is filled in at each call. Getter and setter must build the same key
 * with the arguments in the same order, or a saved value is no longer found. The getters supply
 * what a fresh save starts with, and few of them write. Counters that grow go through a saturating
 * sum, and dates are tested for readability before use.
 */
#include "core/saved/PrefInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "play/drink/IngameController.h"

namespace slurpkin {
namespace {

/// A family of keys. Calling it fills the pattern's gaps.
struct Family {
    // A view owns no text, so the pattern has to outlive the family; the string literals used
    // below do.
    std::string_view pattern;

    // Each argument passes through `Spell` first, so `kStats(3, GameMode::Mode1)` gives
    // "Stats_3_Mode1".
    template <class... Parts>
    std::string operator()(const Parts&... parts) const {
        // The pattern is a member and not a compile-time constant here, hence `fmt::runtime`. The
        // compiler therefore does not compare gaps with arguments: a call with too few of them
        // throws when it runs.
        return fmt::format(fmt::runtime(pattern), Spell(parts)...);
    }

    // Overload resolution prefers this one to the template for a `GameMode`, which as a scoped
    // enum would not format by itself.
    static std::string Spell(GameMode mode) { return ToString(mode); }
    static auto Spell(const auto& part) { return part; }
};

// Players' saves hold these keys: their spelling must never change.
constexpr std::string_view kCoin = "Coin";
constexpr std::string_view kGem = "Gem";
constexpr std::string_view kHint = "Hint";
constexpr std::string_view kHeart = "Heart";
constexpr std::string_view kTotalExtraLife = "TotalExtraLife";
constexpr std::string_view kLastDieTime = "LastDieTime";
constexpr std::string_view kAdEnabled = "AdEnabled";
constexpr Family kTotalUnlockedLevel = {"TotalUnlockedLevel_{}"};
constexpr Family kStats = {"Stats_{}_{}"};
constexpr Family kStar = {"Star{}_{}"};
constexpr Family kTotalStar = {"TotalStar_{}"};
constexpr std::string_view kIQ = "IQ";
constexpr std::string_view kDrinkPlayTime = "DrimPlayTime";
// Item type comes first, then id. The underscore between the gaps keeps pairs apart: type 1 with
// id 12 gives "IsUnlockItem_1_12", type 11 with id 2 gives "IsUnlockItem_11_2".
constexpr Family kUnlockItem = {"IsUnlockItem_{}_{}"};
constexpr Family kCurrentSelect = {"CurrentSelect{}"};
constexpr Family kAdItem = {"AdItem_{}_{}"};
constexpr Family kLock = {"Lock_{}_{}"};
constexpr std::string_view kUnlockKitchen = "UnlockLRMode";
constexpr std::string_view kPlayedKitchen = "IsplayedLRmode";
constexpr std::string_view kKitchenLevel = "KitchenLevel";
constexpr Family kKitchenResult = {"KitchenResultLevel{}_{}"};
constexpr Family kProgressLevel = {"ProgressLevel_{}"};
constexpr Family kProgressLevelDone = {"ProgressLevelDone{}"};
constexpr Family kShareUnlock = {"AnimItemShare_{}_{}"};
constexpr std::string_view kShareId = "SelectAnimShare";
constexpr std::string_view kShareType = "SelectAnimShareType";
constexpr Family kPetEmo = {"PetEmo{}"};
constexpr Family kCoolDownEmo = {"CoolDownEmo{}"};
constexpr std::string_view kLogOutTime = "LogOutTime";
constexpr Family kFoodDrink = {"PetFoodDrink{}_{}"};
constexpr std::string_view kStorageLimit = "PetLimitItemFD";
constexpr Family kEnergyDrink = {"EnergyDrink{}"};
constexpr Family kFreeUse = {"FreeUseItem{}_{}"};
constexpr Family kFurniture = {"Building_{}_{}"};
// Room, item and id, in that order; the ad counter below takes the same three, while `kFurniture`
// stops at the item because its value is the id.
constexpr Family kFurnitureUnlock = {"BuildingItem_{}_{}_{}"};
constexpr Family kFurnitureAds = {"ADBItem_{}_{}_{}"};
constexpr Family kClothes = {"PetItems_{}"};
constexpr Family kClothesUnlock = {"PetItemUnlock{}_{}"};
constexpr Family kClothesAds = {"ADPetItem_{}_{}"};
constexpr std::string_view kBonusAngry = "BonusAngry";
constexpr std::string_view kPetAngry = "PetAngry";
constexpr std::string_view kTimeAngry = "TimeAngry";
constexpr std::string_view kSpecialGifts = "DailySpecialGiftReceived";
constexpr std::string_view kSpecialGems = "DailySpecialGemReceived";
constexpr Family kCalendarDay = {"Celendar_{}"};
constexpr std::string_view kFirstLoginDate = "DailyFirstLoginDate";
constexpr std::string_view kLastLoginDate = "DailyLastLoginDate";
constexpr std::string_view kDoneStreak = "DailyChallengeDoneStreak";
constexpr Family kStreakPresent = {"IsClaimedReward{}"};
constexpr Family kProgressDate = {"ProgressDate{}"};
constexpr Family kChallengeDone = {"IsDoneChallengeLevel{}"};
constexpr Family kChallengeIcon = {"DailyChallengIcon{}"};
// Independent of `kLastSpinTime` below: writing one leaves the other as it was.
constexpr std::string_view kNewLastSpinTime = "NewLastSpinTime";
constexpr std::string_view kSpinTicketClaimed = "ClaimSpinRewardTicket";
constexpr std::string_view kShowedSpin = "ShowSpinEndgame";
constexpr std::string_view kLastSpinTime = "LastSpinTime";
constexpr std::string_view kSpin = "Spin";
constexpr std::string_view kPlayerName = "PlayerName";
constexpr std::string_view kSensitivity = "Sensitivity";
constexpr Family kSkin = {"Skin{}"};
constexpr Family kEquipment = {"Equipment_{}"};
constexpr Family kPlayTime = {"PlayTime{}"};

// Upper end of the range to which `SetEmoBuilding` clamps.
constexpr float kFullNeed = 100;
constexpr int kSpecialRewardsPerDay = 2;
// Counted from 0, so this is the seventh day.
constexpr int kLastGiftDay = 6;

// Adds in 64 bits, where two ints cannot overflow, and then clamps to the int range: 2147483647
// plus 1 stays 2147483647. A negative `b` subtracts, and the result may drop below zero.
int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

// The parsed date serves only as a test. What is returned is the stored text itself, so its format
// stays as it was written.
std::string DateText(std::string_view key, std::string_view fallback) {
    return Prefs::GetDate(key) ? Prefs::GetString(key) : std::string(fallback);
}

/// What goes into the cup starts unchosen; the scenery and the character start with their first item.
int DefaultSelection(int type) {
    constexpr int kStrawType = 3;
    constexpr int kCharacterType = 6;
    // The iOS build starts with the birdie.
    constexpr int kIOSCharacter = 20;
    // Without a controller instance the character falls through to the common rule and starts at
    // 0.
    if (type == kCharacterType && IngameController::Instance && IngameController::Instance->isIOS) {
        return kIOSCharacter;
    }
    // Types 0 to 3 give -1, for none. Type 5 gives 0, as does a negative type.
    return type >= 0 && type <= kStrawType ? -1 : 0;
}

}  // namespace

// Wallet, lives and the ads switch

int PrefInfo::GetCoin() {
    return Prefs::GetInt(kCoin);
}

void PrefInfo::SetCoin(int coin) {
    Prefs::SetInt(kCoin, coin);
}

void PrefInfo::AddCoin(int total) {
    // Reads, adds and writes back; a negative total spends coins, and nothing here stops the
    // balance at zero, so a caller checks the price first.
    SetCoin(SaturatingSum(GetCoin(), total));
}

int PrefInfo::GetGem() {
    // A save without this key starts with one.
    return Prefs::GetInt(kGem, 1);
}

void PrefInfo::SetGem(int gem) {
    Prefs::SetInt(kGem, gem);
}

void PrefInfo::AddGem(int c) {
    SetGem(SaturatingSum(GetGem(), c));
}

int PrefInfo::TotalHint() {
    return Prefs::GetInt(kHint);
}

void PrefInfo::SetHint(int hint) {
    Prefs::SetInt(kHint, hint);
}

void PrefInfo::AddHint(int hint) {
    SetHint(SaturatingSum(TotalHint(), hint));
}

int PrefInfo::GetHeart() {
    // The fallback is the current maximum, so a fresh save reads as full, with 5. A negative
    // stored value reads as 0, but one above the maximum is returned as it is.
    return std::max(0, Prefs::GetInt(kHeart, TotalExtraLife()));
}

void PrefInfo::SetHeart(int heart) {
    Prefs::SetInt(kHeart, heart);
}

int PrefInfo::TotalExtraLife() {
    return Prefs::GetInt(kTotalExtraLife, 5);
}

void PrefInfo::SetTotalExtraLife(int total) {
    Prefs::SetInt(kTotalExtraLife, total);
}

DateTime PrefInfo::GetLastDieTime() {
    // With nothing stored the answer is the present moment, so time elapsed since then comes out
    // as about zero.
    return Prefs::GetDate(kLastDieTime, Now());
}

void PrefInfo::SetLastDieTime(DateTime time) {
    Prefs::SetDate(kLastDieTime, time);
}

void PrefInfo::ClearLastDieTime() {
    // Removes the key instead of storing a neutral date, so that `GetLastDieTime` falls back to
    // the present again.
    Prefs::DeleteKey(kLastDieTime);
}

bool PrefInfo::IsUsingAd() {
    // Ads count as enabled until something is stored.
    return Prefs::GetFlag(kAdEnabled, true);
}

void PrefInfo::SetAd(bool enabled) {
    Prefs::SetFlag(kAdEnabled, enabled);
}

// Levels and plays

int PrefInfo::GetTotalUnlockedLevel(GameMode mode) {
    // Level 1 is open in every mode from the start.
    return Prefs::GetInt(kTotalUnlockedLevel(mode), 1);
}

void PrefInfo::SetTotalUnlockedLevel(int total, GameMode mode) {
    Prefs::SetInt(kTotalUnlockedLevel(mode), total);
}

std::string PrefInfo::GetLevelStats(int level, GameMode mode) {
    // For a level never written, level 1 reads as no result but unlocked, and any other as no
    // result and locked.
    return Prefs::GetString(kStats(level, mode), level == 1 ? "01" : "00");
}

void PrefInfo::SetLevelStats(int level, GameMode mode, int totalStar, bool isUnlocked) {
    // `{:d}` prints the bool as 1 or 0, so 3 stars and unlocked become "31". The text keeps its
    // two digits as long as `totalStar` is from 0 to 9.
    Prefs::SetString(kStats(level, mode), fmt::format("{}{:d}", totalStar, isUnlocked));
}

int PrefInfo::GetLevelStar(int level, GameMode mode) {
    return Prefs::GetInt(kStar(level, mode));
}

void PrefInfo::SetLevelStar(int level, GameMode mode, int star) {
    // With 2 stored, a 3 is written while a 1 or another 2 changes nothing. This key is separate
    // from the stats text, so a caller that wants both updated sets both.
    if (star > GetLevelStar(level, mode)) Prefs::SetInt(kStar(level, mode), star);
}

int PrefInfo::GetTotalStar(GameMode mode) {
    return Prefs::GetInt(kTotalStar(mode));
}

void PrefInfo::SetTotalStar(int totalStar, GameMode mode) {
    // Stored on its own and not summed from the levels, so whoever raises a level's stars must
    // update it too.
    Prefs::SetInt(kTotalStar(mode), totalStar);
}

float PrefInfo::GetIQ() {
    return Prefs::GetFloat(kIQ, 85);
}

void PrefInfo::SetIQ(float iq) {
    Prefs::SetFloat(kIQ, iq);
}

int PrefInfo::GetPlayTimes() {
    return Prefs::GetInt(kDrinkPlayTime, 1);
}

void PrefInfo::AddPlayTimes() {
    // The first call stores 2, because the getter starts at 1.
    Prefs::SetInt(kDrinkPlayTime, SaturatingSum(GetPlayTimes(), 1));
}

// Drink items, by item type and id

bool PrefInfo::isUnlockedItem(int type, int id) {
    return Prefs::GetFlag(kUnlockItem(type, id));
}

void PrefInfo::SetisUnlockedItem(int type, int id, bool unlocked) {
    Prefs::SetFlag(kUnlockItem(type, id), unlocked);
}

int PrefInfo::GetCurID(int type) {
    // The default is worked out at each read and not stored, so it can still follow the
    // controller's `isIOS` until a choice is saved.
    return Prefs::GetInt(kCurrentSelect(type), DefaultSelection(type));
}

void PrefInfo::SetCurID(int type, int id) {
    Prefs::SetInt(kCurrentSelect(type), id);
}

void PrefInfo::ClearCurId(int type) {
    // Deleting brings `DefaultSelection` back, which is -1 only for types 0 to 3; writing -1 would
    // leave the other types with no item.
    Prefs::DeleteKey(kCurrentSelect(type));
}

int PrefInfo::GetAdItem(int type, int id) {
    return Prefs::GetInt(kAdItem(type, id));
}

void PrefInfo::SetAdItem(int type, int id, int watched) {
    Prefs::SetInt(kAdItem(type, id), watched);
}

bool PrefInfo::IsUnlocked(int id, int type) {
    // Item 0 of type 0 is open whatever is stored, even after `SetUnlocked` with false. Note the
    // order: the parameters are id then type, the key takes type then id.
    return (id == 0 && type == 0) || Prefs::GetInt(kLock(type, id)) != 0;
}

void PrefInfo::SetUnlocked(int id, bool active, int type) {
    Prefs::SetFlag(kLock(type, id), active);
}

// Kitchen mode

bool PrefInfo::IsUnlockLRmode() {
    return Prefs::GetFlag(kUnlockKitchen);
}

void PrefInfo::SetUnlockedLRmode() {
    Prefs::SetFlag(kUnlockKitchen);
}

bool PrefInfo::isPlayedLeftRightMode() {
    return Prefs::GetFlag(kPlayedKitchen);
}

void PrefInfo::SetPlayedLeftRightMode() {
    Prefs::SetFlag(kPlayedKitchen);
}

int PrefInfo::GetKitchenLevel() {
    return Prefs::GetInt(kKitchenLevel);
}

void PrefInfo::SetKitchenLevel(int level) {
    Prefs::SetInt(kKitchenLevel, level);
}

int PrefInfo::GetResultLevel(int level, int res) {
    // Reads as a number what `SetResultLevel` writes as a flag, so the two calls depend on flags
    // being stored as integers.
    return Prefs::GetInt(kKitchenResult(level, res));
}

void PrefInfo::SetResultLevel(int level, int res) {
    // Each pair of level and result has its own key, so marking one result leaves the level's
    // others untouched.
    Prefs::SetFlag(kKitchenResult(level, res));
}

int PrefInfo::GetProgressLevel(int level) {
    return Prefs::GetInt(kProgressLevel(level));
}

void PrefInfo::SetProgressLevel(int level, int progress) {
    Prefs::SetInt(kProgressLevel(level), progress);
}

bool PrefInfo::isDoneLevel(int level) {
    // Kept apart from the progress number: `SetProgressLevel` does not mark a level as done, and
    // `SetDoneLevel` does not touch its progress.
    return Prefs::GetFlag(kProgressLevelDone(level));
}

void PrefInfo::SetDoneLevel(int level) {
    Prefs::SetFlag(kProgressLevelDone(level));
}

// Share animations

bool PrefInfo::isUnlockShare(int type, int id) {
    return Prefs::GetFlag(kShareUnlock(type, id));
}

void PrefInfo::SetUnlockShare(int type, int id) {
    Prefs::SetFlag(kShareUnlock(type, id));
}

int PrefInfo::GetCurSelcetAnimID() {
    return Prefs::GetInt(kShareId, 5);
}

void PrefInfo::SetCurSelcetAnimID(int id) {
    // A choice consists of this id and the type below, stored under two keys; changing only one
    // pairs it with the old value of the other.
    Prefs::SetInt(kShareId, id);
}

int PrefInfo::GetCurSelcetAnimType() {
    return Prefs::GetInt(kShareType, -1);
}

void PrefInfo::SetCurSelcetAnimType(int type) {
    Prefs::SetInt(kShareType, type);
}

// Remote switches: only the remote fetch writes these

bool PrefInfo::isUsingKitchen() {
    return Prefs::GetFlag("Remote_Kitchen");
}

bool PrefInfo::isUsingNativeAds() {
    return Prefs::GetFlag("Remote_NativeAd");
}

bool PrefInfo::ShowOpenAdinAd() {
    return Prefs::GetFlag("Remote_RuleOpenAD2");
}

float PrefInfo::GetTimeShowOpenAd() {
    // The second argument is what holds until a fetched value has been stored; the same goes for
    // the other getters of this section that pass one.
    return Prefs::GetFloat("Remote_TimeBeforeOpenAd", 1);
}

int PrefInfo::GetRemoteRequirePlayKitchen() {
    return Prefs::GetInt("Remote_TimePlayKitchen", 1);
}

bool PrefInfo::isUsingSpinShare() {
    return Prefs::GetFlag("Remote_ShareSpin");
}

bool PrefInfo::useAdbreak() {
    // On unless a stored value turns it off, as is `isRemoteToHome`.
    return Prefs::GetFlag("Remote_UseAdBreak", true);
}

bool PrefInfo::usingInterFirstPlay() {
    return Prefs::GetFlag("ShowAdsFirstPlay");
}

bool PrefInfo::usingHint() {
    return Prefs::GetFlag("Remote_Hint");
}

bool PrefInfo::usingNewUX() {
    return Prefs::GetFlag("Remote_KitchenUX");
}

bool PrefInfo::usingDailyChallenge() {
    return Prefs::GetFlag("Remote_Daily");
}

bool PrefInfo::isHalloween() {
    return Prefs::GetFlag("Remote_Halloween");
}

bool PrefInfo::isNoel() {
    return Prefs::GetFlag("Remote_Noel");
}

bool PrefInfo::isRemoteToHome() {
    return Prefs::GetFlag("Remote_ToHome", true);
}

bool PrefInfo::isNewPetFlow() {
    return Prefs::GetFlag("Remote_FlowPet");
}

bool PrefInfo::IsRemoteRemoveInter() {
    return Prefs::GetFlag("Remote_RemoveInter");
}

int PrefInfo::GetTimeWaitBallon() {
    return Prefs::GetInt("Time_ShowBallon", 60);
}

int PrefInfo::GetTimeWaitGift() {
    return Prefs::GetInt("Time_ShowHomeGift", 40);
}

int PrefInfo::GetCoolDownAngryTime() {
    return Prefs::GetInt("Time_Angry", 60);
}

bool PrefInfo::hasRemoteBuilding() {
    // Tests only that the key exists, so a stored 0 also gives true.
    return Prefs::HasKey("Remote_Building");
}

// The pet's needs: 0 play, 1 food, 2 clean, 3 energy

float PrefInfo::EmoBuilding(int building) {
    return Prefs::GetFloat(kPetEmo(building));
}

void PrefInfo::SetEmoBuilding(int building, float progress) {
    // Clamps on writing, so 130 is stored as 100 and -5 as 0. The getter returns the stored number
    // without a second check.
    Prefs::SetFloat(kPetEmo(building), std::clamp(progress, 0.0f, kFullNeed));
}

int PrefInfo::GetCoolDownEmo(int building) {
    return Prefs::GetInt(kCoolDownEmo(building));
}

void PrefInfo::SetCoolDownEmo(int building, int second) {
    Prefs::SetInt(kCoolDownEmo(building), second);
}

bool PrefInfo::hasLogOutTime() {
    // True only if the stored text reads as a date; a damaged one counts as absent.
    return Prefs::GetDate(kLogOutTime).has_value();
}

DateTime PrefInfo::GetLogOutTime() {
    // Falls back to the present, which looks like a log-out just now. Ask `hasLogOutTime` first
    // where that difference matters.
    return Prefs::GetDate(kLogOutTime, Now());
}

void PrefInfo::SetLogOutTime() {
    Prefs::SetDate(kLogOutTime, Now());
}

int PrefInfo::SleepTime() {
    return Prefs::GetInt("SleepTime", 15);
}

int PrefInfo::HitTime() {
    return Prefs::GetInt("HitTime", 5);
}

// The pet's stock

int PrefInfo::GetAmountItem(int item, int id) {
    return Prefs::GetInt(kFoodDrink(item, id));
}

void PrefInfo::SetAmountItem(int item, int id, int amout) {
    // Stores the amount as given. The limit from `GetLimitItem` is not applied here, so the caller
    // compares the two.
    Prefs::SetInt(kFoodDrink(item, id), amout);
}

int PrefInfo::GetLimitItem() {
    return Prefs::GetInt(kStorageLimit, 20);
}

void PrefInfo::SetLimitItem(int limit) {
    Prefs::SetInt(kStorageLimit, limit);
}

int PrefInfo::GetAmountFoodEnergy(int type) {
    return Prefs::GetInt(kEnergyDrink(type));
}

void PrefInfo::SetAmountFoodEnergy(int type, int amount) {
    Prefs::SetInt(kEnergyDrink(type), amount);
}

int PrefInfo::GetFreeUseItem(int building, int id) {
    return Prefs::GetInt(kFreeUse(building, id));
}

void PrefInfo::SetFreeUseItem(int building, int id, int freeTime) {
    Prefs::SetInt(kFreeUse(building, id), freeTime);
}

// Furniture and clothes

int PrefInfo::GetBuilding(int roomID, int item) {
    // The value is the id of the piece placed in that spot of the room. Whether a piece is
    // unlocked is stored separately for each id.
    return Prefs::GetInt(kFurniture(roomID, item));
}

void PrefInfo::SetBuilding(int roomID, int item, int id) {
    Prefs::SetInt(kFurniture(roomID, item), id);
}

bool PrefInfo::isUnlockBItem(int roomID, int item, int id) {
    return Prefs::GetFlag(kFurnitureUnlock(roomID, item, id));
}

void PrefInfo::SetUnlockBItem(int roomID, int item, int id) {
    // One way: there is no call here that locks a piece again. Room 2, item 1, id 4 is stored
    // under "BuildingItem_2_1_4".
    Prefs::SetFlag(kFurnitureUnlock(roomID, item, id));
}

int PrefInfo::GetAdWatchItem(int roomID, int item, int id) {
    return Prefs::GetInt(kFurnitureAds(roomID, item, id));
}

void PrefInfo::SetAdWatchItem(int roomID, int item, int id, int time) {
    Prefs::SetInt(kFurnitureAds(roomID, item, id), time);
}

int PrefInfo::GetPetItem(int item) {
    return Prefs::GetInt(kClothes(item));
}

void PrefInfo::SetPetItem(int item, int id) {
    // Does not check `IsUnlockPetItem`, so the caller decides whether the piece may be worn.
    Prefs::SetInt(kClothes(item), id);
}

bool PrefInfo::IsUnlockPetItem(int item, int id) {
    return Prefs::GetFlag(kClothesUnlock(item, id));
}

void PrefInfo::SetUnlockPetItem(int item, int id) {
    Prefs::SetFlag(kClothesUnlock(item, id));
}

int PrefInfo::GetAdWatchPet(int petItem, int id) {
    return Prefs::GetInt(kClothesAds(petItem, id));
}

void PrefInfo::SetAdWatchPet(int petItem, int id, int time) {
    Prefs::SetInt(kClothesAds(petItem, id), time);
}

// Anger and gifts

float PrefInfo::GetBonusAngry() {
    return Prefs::GetFloat(kBonusAngry);
}

void PrefInfo::SetBonusAngry(float bonus) {
    Prefs::SetFloat(kBonusAngry, bonus);
}

bool PrefInfo::isPetAngry() {
    return Prefs::GetFlag(kPetAngry);
}

void PrefInfo::SetPetisAngry(bool angry) {
    Prefs::SetFlag(kPetAngry, angry);
}

bool PrefInfo::hasAngryTime() {
    // `GetAngryTime` answers with the present when no date is stored, so this is the way to tell a
    // real end time from that fallback.
    return Prefs::GetDate(kTimeAngry).has_value();
}

DateTime PrefInfo::GetAngryTime() {
    return Prefs::GetDate(kTimeAngry, Now());
}

void PrefInfo::SetAngryTime(DateTime time) {
    Prefs::SetDate(kTimeAngry, time);
}

void PrefInfo::ClearAngryTime() {
    // Leaves the `kPetAngry` flag alone; ending the anger fully also takes `SetPetisAngry(false)`.
    Prefs::DeleteKey(kTimeAngry);
}

int PrefInfo::GetReceiveSpecialGift() {
    return Prefs::GetInt(kSpecialGifts);
}

void PrefInfo::SetReceiveSpecialGift(int count) {
    Prefs::SetInt(kSpecialGifts, count);
}

bool PrefInfo::canReceiveGift() {
    // Counts 0 and 1 allow another gift, 2 does not. The count carries no date, so it falls back
    // only when someone calls the setter.
    return GetReceiveSpecialGift() < kSpecialRewardsPerDay;
}

int PrefInfo::GetReceiveSpecialGem() {
    return Prefs::GetInt(kSpecialGems);
}

void PrefInfo::SetReceiveSpecialGem(int count) {
    Prefs::SetInt(kSpecialGems, count);
}

bool PrefInfo::canReceiveGem() {
    return GetReceiveSpecialGem() < kSpecialRewardsPerDay;
}

// Daily challenge and calendar

bool PrefInfo::HasDayInfo(DateTime date) {
    // `Date()` drops the time of day, so every moment of one day leads to the same key.
    return Prefs::HasKey(kCalendarDay(date.Date().ToString()));
}

int PrefInfo::GetDayInfo(DateTime date) {
    // With a first login on the 10th and today the 15th, reading the 12th without a state stores
    // -1. Today, later days and days before the 10th are left alone, and a state that exists is
    // not overwritten. Without a first login the getter returns today; no day is both before today
    // and not before it, so nothing is marked.
    if (!HasDayInfo(date) && date.Date() < Today() && date.Date() >= GetFirstLoginDaily()) SetDayInfo(date, kMissedDay);
    return Prefs::GetInt(kCalendarDay(date.Date().ToString()));
}

void PrefInfo::SetDayInfo(DateTime date, int state) {
    Prefs::SetInt(kCalendarDay(date.Date().ToString()), state);
}

bool PrefInfo::HasFirstLoginDaily() {
    return Prefs::GetDate(kFirstLoginDate).has_value();
}

DateTime PrefInfo::GetFirstLoginDaily() {
    return Prefs::GetDate(kFirstLoginDate, Today());
}

void PrefInfo::SetFirstLoginDaily(DateTime date) {
    // Cut to the day, because `GetDayInfo` compares it with whole days: a time of day left in
    // would put the first day before its own start.
    Prefs::SetDate(kFirstLoginDate, date.Date());
}

bool PrefInfo::HasLastLoginDaily() {
    return Prefs::GetDate(kLastLoginDate).has_value();
}

DateTime PrefInfo::GetLastLoginDaily() {
    return Prefs::GetDate(kLastLoginDate, Today());
}

void PrefInfo::SetLastLoginDaily(DateTime date) {
    Prefs::SetDate(kLastLoginDate, date.Date());
}

int PrefInfo::GetDoneStreak() {
    return Prefs::GetInt(kDoneStreak);
}

void PrefInfo::SetDoneStreak(int streak) {
    Prefs::SetInt(kDoneStreak, streak);
}

bool PrefInfo::IsClaimedDailyReward(int present) {
    return Prefs::GetFlag(kStreakPresent(present));
}

void PrefInfo::SetClaimedDailyReward(int present, bool state) {
    Prefs::SetFlag(kStreakPresent(present), state);
}

int PrefInfo::GetProgressDate(DateTime date) {
    // Spelled with `ToShortDateString`, unlike the calendar's keys, which use `ToString`. Saves
    // hold both spellings, so they cannot be merged without losing progress.
    return Prefs::GetInt(kProgressDate(date.ToShortDateString()));
}

void PrefInfo::SetProgressDate(DateTime date, int progress) {
    Prefs::SetInt(kProgressDate(date.ToShortDateString()), progress);
}

bool PrefInfo::IsDoneChallengeLevel(int level) {
    return Prefs::GetFlag(kChallengeDone(level));
}

void PrefInfo::SetDoneChallengeLevel(int level, bool state) {
    Prefs::SetFlag(kChallengeDone(level), state);
}

int PrefInfo::GetIconDailyID(int level) {
    return Prefs::GetInt(kChallengeIcon(level));
}

void PrefInfo::SetIconDailyID(int level, int id) {
    Prefs::SetInt(kChallengeIcon(level), id);
}

bool PrefInfo::IsSetIconDaily() {
    // Level 0 stands for the whole set: icons stored only for other levels read as not set, and
    // clearing level 0 alone makes the set read as missing.
    return Prefs::HasKey(kChallengeIcon(0));
}

void PrefInfo::ClearIconDaily(int level) {
    Prefs::DeleteKey(kChallengeIcon(level));
}

// Seven-day login gift

int PrefInfo::CurrentDailyIndex() {
    // The day picks a cell of the gift row: a damaged save starts the row anew rather than reach past it.
    const int day = Prefs::GetInt(CurrentDailyIndexStr);
    return day >= 0 && day <= kLastGiftDay ? day : 0;
}

void PrefInfo::SetCurrentDailyGiftIndex() {
    // Taken once, before anything is written, so the test and the new index both refer to the day
    // just claimed.
    const bool rowFinished = CurrentDailyIndex() >= kLastGiftDay;
    // The completion mark survives later rows, so it is set and logged only when the first row
    // ends.
    if (rowFinished && !Complete7Day()) {
        Log::Info("Complete 7 day");
        SetComplete7Day();
    }
    // Day 2 moves on to 3, and day 6 wraps to 0.
    Prefs::SetInt(CurrentDailyIndexStr, rowFinished ? 0 : CurrentDailyIndex() + 1);
    // This count runs on across rows: from index 0, nine claims leave the index at 2 but raise the
    // count by nine.
    SetDayClaimed();
}

int PrefInfo::GetDayClaim() {
    return Prefs::GetInt(DayClaimed);
}

void PrefInfo::SetDayClaimed() {
    Prefs::SetInt(DayClaimed, SaturatingSum(GetDayClaim(), 1));
}

bool PrefInfo::Complete7Day() {
    return Prefs::GetInt(Complete7DayStr) != 0;
}

void PrefInfo::SetComplete7Day(bool complete) {
    Prefs::SetFlag(Complete7DayStr, complete);
}

std::string PrefInfo::TimeLastDayLogin() {
    return DateText(LastDayLoginStr, "");
}

void PrefInfo::SaveTimeLastLogin(std::string_view time) {
    // Takes the text unchecked; if it cannot be read as a date, `TimeLastDayLogin` returns an
    // empty text.
    Prefs::SetString(LastDayLoginStr, time);
}

// Wheels

std::string PrefInfo::GetNewLastSpinTime() {
    // The fallback is a date long past, so a wheel never spun looks like one last spun ages ago,
    // and callers can parse without a test.
    return DateText(kNewLastSpinTime, "01/01/1990");
}

void PrefInfo::SetNewLastSpinTime() {
    Prefs::SetDate(kNewLastSpinTime, Now());
}

bool PrefInfo::IsClaimedReward() {
    return Prefs::GetFlag(kSpinTicketClaimed);
}

void PrefInfo::SetClaimedReward(bool value) {
    Prefs::SetFlag(kSpinTicketClaimed, value);
}

bool PrefInfo::showedSpinEndGame() {
    return Prefs::GetFlag(kShowedSpin);
}

void PrefInfo::SetshowedSpinEndGame() {
    Prefs::SetFlag(kShowedSpin);
}

DateTime PrefInfo::GetLastSpinTime() {
    // Replaces a missing or unreadable date before the read below, so later calls return the same
    // moment instead of one that moves along with the clock.
    if (!Prefs::GetDate(kLastSpinTime)) SetLastSpinTime(Now().AddDays(-1));
    return Prefs::GetDate(kLastSpinTime, Now());
}

void PrefInfo::SetLastSpinTime(DateTime time) {
    Prefs::SetDate(kLastSpinTime, time);
}

// The player's profile

int PrefInfo::GetSpin() {
    // Not the spin tickets of the wallet, which are stored under "Gem".
    return Prefs::GetInt(kSpin);
}

void PrefInfo::SetSpin(int spin) {
    Prefs::SetInt(kSpin, spin);
}

std::string PrefInfo::GetName() {
    return Prefs::GetString(kPlayerName, "You");
}

void PrefInfo::SetName(std::string_view name) {
    Prefs::SetString(kPlayerName, name);
}

float PrefInfo::GetSensitivity() {
    // Starts at 0.5; the setter stores any value without clamping.
    return Prefs::GetFloat(kSensitivity, 0.5f);
}

void PrefInfo::SetSensitivity(float sensitivity) {
    Prefs::SetFloat(kSensitivity, sensitivity);
}

int PrefInfo::GetCurrentSkin(int type) {
    return Prefs::GetInt(kSkin(type));
}

void PrefInfo::SetCurrentSkin(int c, int type) {
    // Value first, then type, the reverse of `SetCurID`. Both are ints, so swapped arguments
    // compile and write to another key.
    Prefs::SetInt(kSkin(type), c);
}

bool PrefInfo::GetItemStatus(int id) {
    // Item 0 is owned from the start and cannot be taken away: the stored value is not even read
    // for it.
    return id == 0 || Prefs::GetInt(kEquipment(id)) != 0;
}

void PrefInfo::SetItemStatus(int id, bool owned) {
    Prefs::SetFlag(kEquipment(id), owned);
}

int PrefInfo::GetPlayTime(int id) {
    return Prefs::GetInt(kPlayTime(id));
}

void PrefInfo::SetPlayTime(int c, int id) {
    Prefs::SetInt(kPlayTime(id), c);
}

void PrefInfo::IncreasePlayTime(int am, int id) {
    // The amount comes before the id, as in `SetPlayTime`. The sum stops at the int limits instead
    // of wrapping round.
    SetPlayTime(SaturatingSum(GetPlayTime(id), am), id);
}

float PrefInfo::Distance(Vec2 a, Vec2 b) {
    // `std::hypot` avoids overflow in the squares; (0, 0) and (3, 4) are 5 apart. Touches no saved
    // state.
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace slurpkin
