/*
 * Tests the saved values of the game on preferences held in memory: the defaults, the exact keys
 * and the limits kept when a value is written or read. Each test has a fixture of its own, so
 * nothing saved by one can reach another. Dates are given relative to the test device's Now().
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/saved/PrefInfo.h"
#include "platform/TestDevice.h"

namespace slurpkin {
namespace {

class PrefInfoTest : public testing::Test, protected TestDevice {};

TEST_F(PrefInfoTest, FreshInstallReadsItsDefaultsAndWritesNothing) {
    EXPECT_EQ(PrefInfo::GetGem(), 1);
    EXPECT_EQ(PrefInfo::GetHeart(), 5);
    // The stats are two characters, the stars and then 1 for an unlocked level. Level 1 starts
    // unlocked without stars, the next one locked.
    EXPECT_EQ(PrefInfo::GetLevelStats(1, GameMode::Mode2), "01");
    EXPECT_EQ(PrefInfo::GetLevelStats(2, GameMode::Mode2), "00");
    EXPECT_EQ(PrefInfo::GetCurID(3), -1);
    EXPECT_EQ(PrefInfo::GetCurID(5), 0);
    EXPECT_EQ(PrefInfo::GetNewLastSpinTime(), "01/01/1990");
    // Reading a default must not store it, or the key would later count as set.
    EXPECT_TRUE(preferences.All().empty());
}

TEST_F(PrefInfoTest, BuiltKeysKeepTheirSpelling) {
    PrefInfo::SetLevelStats(7, GameMode::Mode2, 3, true);
    // The arguments and the key differ in order: the 4 given first ends up last, in Lock_1_4.
    PrefInfo::SetUnlocked(4, true, 1);
    PrefInfo::SetAdWatchItem(1, 2, 3, 4);
    // 130 is over the limit and is stored as 100.
    PrefInfo::SetEmoBuilding(2, 130);
    PrefInfo::SetDayInfo(Now(), 1);
    PrefInfo::SetProgressDate(Now(), 2);

    // Values saved earlier are found only under the same key, so a key spelled in another way
    // would read as absent. The value's type is part of the check too: 1 and "31" are not stored
    // alike.
    const MemoryPreferences::Values expected = {{"Stats_7_Mode2", "31"},
                                                {"Lock_1_4", 1},
                                                {"ADBItem_1_2_3", 4},
                                                {"PetEmo2", 100.0f},
                                                {"Celendar_03/10/2026 00:00:00", 1},
                                                {"ProgressDate03/10/2026", 2}};
    EXPECT_EQ(preferences.All(), expected);
}

TEST_F(PrefInfoTest, UnreadableValuesCountAsAbsent) {
    Prefs::SetString("Gem", "7");
    for (const char* key : {"LogOutTime", "NewLastSpinTime", "LastDayLogin", "LastSpinTime"}) {
        // Dots in place of slashes make the date unreadable. Each getter then falls back on its
        // own default: 1990, an empty text or yesterday.
        Prefs::SetString(key, "10.03.2026");
    }
    EXPECT_EQ(PrefInfo::GetGem(), 1);
    EXPECT_FALSE(PrefInfo::hasLogOutTime());
    EXPECT_EQ(PrefInfo::GetNewLastSpinTime(), "01/01/1990");
    EXPECT_EQ(PrefInfo::TimeLastDayLogin(), "");
    EXPECT_EQ(PrefInfo::GetLastSpinTime(), Now().AddDays(-1));
}

TEST_F(PrefInfoTest, StarsNeverFallAndCoinsNeverWrap) {
    // The best result is kept: after 1 and 3, the 2 is ignored.
    for (const int stars : {1, 3, 2}) PrefInfo::SetLevelStar(4, GameMode::Mode1, stars);
    EXPECT_EQ(PrefInfo::GetLevelStar(4, GameMode::Mode1), 3);

    PrefInfo::SetCoin(INT_MAX - 1);
    // The plain sum would pass INT_MAX, and signed overflow is undefined in C++; the count stops
    // at the limit instead.
    PrefInfo::AddCoin(100);
    EXPECT_EQ(PrefInfo::GetCoin(), INT_MAX);
}

TEST_F(PrefInfoTest, OnlyPastDaysOfTheCalendarAreMissed) {
    PrefInfo::SetFirstLoginDaily(Now().AddDays(-7));
    // The calendar starts seven days ago. Day -8 lies before it, and today and tomorrow can still
    // be claimed, so only -7 to -1 read as missed (-1), though nothing was stored for them.
    for (const auto& [offset, missed] : {std::pair{-8, false}, {-7, true}, {-1, true}, {0, false}, {1, false}}) {
        const DateTime day = Now().AddDays(offset);
        EXPECT_EQ(PrefInfo::GetDayInfo(day), missed ? -1 : 0) << offset;
        EXPECT_EQ(PrefInfo::HasDayInfo(day), missed) << offset;
    }
}

TEST_F(PrefInfoTest, GiftRowStartsOverAfterSevenDays) {
    // Six claims bring the index to 6, which isn't complete yet. The seventh takes it back to 0,
    // while the count of claimed days goes on to 7.
    for (int day = 0; day < 6; ++day) PrefInfo::SetCurrentDailyGiftIndex();
    EXPECT_FALSE(PrefInfo::Complete7Day());
    PrefInfo::SetCurrentDailyGiftIndex();
    EXPECT_TRUE(PrefInfo::Complete7Day());
    EXPECT_EQ(PrefInfo::CurrentDailyIndex(), 0);
    EXPECT_EQ(PrefInfo::GetDayClaim(), 7);
}

}  // namespace
}  // namespace slurpkin
