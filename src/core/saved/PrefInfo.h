#pragma once

#include <string>
#include <string_view>

#include "core/saved/GameMode.h"
#include "engine/math/Math.h"
#include "platform/DateTime.h"

namespace slurpkin {

/// The game's saved state by name: a typed getter and setter for each key of the preferences store. Nothing is
/// cached, so two features that touch one key always see each other's last write. A date that cannot be read counts
/// as never stored.
class PrefInfo {
public:
    static constexpr std::string_view CurrentDailyIndexStr = "CurrentDailyIndex";
    static constexpr std::string_view DayClaimed = "DayClaimed";
    static constexpr std::string_view Complete7DayStr = "Complete7Day";
    static constexpr std::string_view LastDayLoginStr = "LastDayLogin";
    static constexpr int kMissedDay = -1;

    // Wallet, lives and the ads switch
    static int GetCoin();
    static void SetCoin(int coin);
    static void AddCoin(int total);
    /// The player knows these as spin tickets.
    static int GetGem();
    static void SetGem(int gem);
    static void AddGem(int c);
    /// The player knows these as gems.
    static int TotalHint();
    static void SetHint(int hint);
    static void AddHint(int hint);
    static int GetHeart();
    static void SetHeart(int heart);
    static int TotalExtraLife();
    static void SetTotalExtraLife(int total);
    static DateTime GetLastDieTime();
    static void SetLastDieTime(DateTime time);
    static void ClearLastDieTime();
    static bool IsUsingAd();
    static void SetAd(bool enabled);

    // Levels and plays
    static int GetTotalUnlockedLevel(GameMode mode);
    static void SetTotalUnlockedLevel(int total, GameMode mode);
    /// Two digits: the level's result, then 1 when it is unlocked.
    static std::string GetLevelStats(int level, GameMode mode);
    static void SetLevelStats(int level, GameMode mode, int totalStar, bool isUnlocked);
    static int GetLevelStar(int level, GameMode mode);
    /// Keeps the best.
    static void SetLevelStar(int level, GameMode mode, int star);
    static int GetTotalStar(GameMode mode);
    static void SetTotalStar(int totalStar, GameMode mode);
    static float GetIQ();
    static void SetIQ(float iq);
    /// One more than the number of finished drinks.
    static int GetPlayTimes();
    static void AddPlayTimes();

    // Drink items, by item type and id
    static bool isUnlockedItem(int type, int id);
    static void SetisUnlockedItem(int type, int id, bool unlocked = true);
    /// The item chosen for the current drink; -1 is none.
    static int GetCurID(int type);
    static void SetCurID(int type, int id);
    static void ClearCurId(int type);
    static int GetAdItem(int type, int id);
    static void SetAdItem(int type, int id, int watched);
    static bool IsUnlocked(int id, int type);
    static void SetUnlocked(int id, bool active, int type);

    // Kitchen mode
    static bool IsUnlockLRmode();
    static void SetUnlockedLRmode();
    static bool isPlayedLeftRightMode();
    static void SetPlayedLeftRightMode();
    static int GetKitchenLevel();
    static void SetKitchenLevel(int level);
    static int GetResultLevel(int level, int res);
    static void SetResultLevel(int level, int res);
    static int GetProgressLevel(int level);
    static void SetProgressLevel(int level, int progress);
    static bool isDoneLevel(int level);
    static void SetDoneLevel(int level);

    // Share animations
    static bool isUnlockShare(int type, int id);
    static void SetUnlockShare(int type, int id);
    static int GetCurSelcetAnimID();
    static void SetCurSelcetAnimID(int id);
    static int GetCurSelcetAnimType();
    static void SetCurSelcetAnimType(int type);

    // Remote switches: only the remote fetch writes these
    static bool isUsingKitchen();
    static bool isUsingNativeAds();
    static bool ShowOpenAdinAd();
    static float GetTimeShowOpenAd();
    static int GetRemoteRequirePlayKitchen();
    static bool isUsingSpinShare();
    static bool useAdbreak();
    static bool usingInterFirstPlay();
    static bool usingHint();
    static bool usingNewUX();
    static bool usingDailyChallenge();
    static bool isHalloween();
    static bool isNoel();
    static bool isRemoteToHome();
    static bool isNewPetFlow();
    static bool IsRemoteRemoveInter();
    static int GetTimeWaitBallon();
    static int GetTimeWaitGift();
    static int GetCoolDownAngryTime();
    static bool hasRemoteBuilding();
    static bool isRemoteBuildin() { return true; }

    // The pet's needs: 0 play, 1 food, 2 clean, 3 energy
    static float EmoBuilding(int building);
    /// Clamps to 0 to 100.
    static void SetEmoBuilding(int building, float progress);
    /// The seconds in which a full need runs out.
    static int GetCoolDownEmo(int building);
    static void SetCoolDownEmo(int building, int second);
    static bool hasLogOutTime();
    static DateTime GetLogOutTime();
    static void SetLogOutTime();
    static int SleepTime();
    static int HitTime();

    // The pet's stock
    /// `item` is 0 for food and 1 for drink.
    static int GetAmountItem(int item, int id);
    static void SetAmountItem(int item, int id, int amout);
    static int GetLimitItem();
    static void SetLimitItem(int limit);
    static int GetAmountFoodEnergy(int type);
    static void SetAmountFoodEnergy(int type, int amount);
    static int GetFreeUseItem(int building, int id);
    static void SetFreeUseItem(int building, int id, int freeTime);

    // Furniture and clothes
    static int GetBuilding(int roomID, int item);
    static void SetBuilding(int roomID, int item, int id);
    static bool isUnlockBItem(int roomID, int item, int id);
    static void SetUnlockBItem(int roomID, int item, int id);
    static int GetAdWatchItem(int roomID, int item, int id);
    static void SetAdWatchItem(int roomID, int item, int id, int time);
    static int GetPetItem(int item);
    static void SetPetItem(int item, int id);
    static bool IsUnlockPetItem(int item, int id);
    static void SetUnlockPetItem(int item, int id);
    static int GetAdWatchPet(int petItem, int id);
    static void SetAdWatchPet(int petItem, int id, int time);

    // Anger and gifts
    static float GetBonusAngry();
    static void SetBonusAngry(float bonus);
    static bool isPetAngry();
    static void SetPetisAngry(bool angry);
    static bool hasAngryTime();
    /// When the anger ends.
    static DateTime GetAngryTime();
    static void SetAngryTime(DateTime time);
    static void ClearAngryTime();
    static int GetReceiveSpecialGift();
    static void SetReceiveSpecialGift(int count);
    static bool canReceiveGift();
    static int GetReceiveSpecialGem();
    static void SetReceiveSpecialGem(int count);
    static bool canReceiveGem();

    // Daily challenge and calendar
    static bool HasDayInfo(DateTime date);
    /// A past day without a state, from the calendar's first day on, is stored as `kMissedDay` by this read.
    static int GetDayInfo(DateTime date);
    static void SetDayInfo(DateTime date, int state);
    static bool HasFirstLoginDaily();
    static DateTime GetFirstLoginDaily();
    static void SetFirstLoginDaily(DateTime date);
    static bool HasLastLoginDaily();
    static DateTime GetLastLoginDaily();
    static void SetLastLoginDaily(DateTime date);
    static int GetDoneStreak();
    static void SetDoneStreak(int streak);
    static bool IsClaimedDailyReward(int present);
    static void SetClaimedDailyReward(int present, bool state);
    static int GetProgressDate(DateTime date);
    static void SetProgressDate(DateTime date, int progress);
    static bool IsDoneChallengeLevel(int level);
    static void SetDoneChallengeLevel(int level, bool state);
    static int GetIconDailyID(int level);
    static void SetIconDailyID(int level, int id);
    static bool IsSetIconDaily();
    static void ClearIconDaily(int level);

    // Seven-day login gift
    /// 0 to 6; a saved day outside the row reads as 0.
    static int CurrentDailyIndex();
    /// Counts a claimed gift and moves on to the next day of the row.
    static void SetCurrentDailyGiftIndex();
    static int GetDayClaim();
    static void SetDayClaimed();
    static bool Complete7Day();
    static void SetComplete7Day(bool complete = true);
    /// A text that `DateTime::Parse` reads, or an empty one.
    static std::string TimeLastDayLogin();
    static void SaveTimeLastLogin(std::string_view time);

    // Wheels
    /// Always a text that `DateTime::Parse` reads.
    static std::string GetNewLastSpinTime();
    static void SetNewLastSpinTime();
    static bool IsClaimedReward();
    static void SetClaimedReward(bool value);
    static bool showedSpinEndGame();
    static void SetshowedSpinEndGame();
    /// The first read stores this time yesterday.
    static DateTime GetLastSpinTime();
    static void SetLastSpinTime(DateTime time);

    // The player's profile
    static int GetSpin();
    static void SetSpin(int spin);
    static std::string GetName();
    static void SetName(std::string_view name);
    static float GetSensitivity();
    static void SetSensitivity(float sensitivity);
    static int GetCurrentSkin(int type);
    static void SetCurrentSkin(int c, int type);
    static bool GetItemStatus(int id);
    static void SetItemStatus(int id, bool owned);
    static int GetPlayTime(int id);
    static void SetPlayTime(int c, int id);
    static void IncreasePlayTime(int am, int id);

    static float Distance(Vec2 a, Vec2 b);
};

}  // namespace slurpkin
