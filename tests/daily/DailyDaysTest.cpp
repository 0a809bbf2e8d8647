/*
 * Checks the calendar rules of the daily features as plain functions of fixed dates, with no scene
 * and no clock. One table puts the same pairs of dates through the challenge's rules and the login
 * gift's, because the two differ when time runs backwards. The other tests cover the month's grid,
 * the row for a day, the next midnight and the text for the presents left.
 */
#include <gtest/gtest.h>

#include "daily/calendar/CelendarPanel.h"
#include "daily/challenge/DailyDays.h"
#include "daily/login/DailyRewardManager.h"

namespace slurpkin {
namespace {

/// A moment of a return to the game and of the login before it.
struct Return {
    const char* what;
    DateTime last;
    DateTime today;
    bool newDay;
    // Set on a new day whose month number differs from the last one's. The year is not compared:
    // May 2026 to May 2027 keeps the streak.
    bool clearsStreak;
};

// The wall clock has no time zone: a change to summer time only makes a day 23 hours long.
TEST(DailyDaysTest, ADayTurnsAtMidnightAndTheStreakWithTheMonth) {
    const Return returns[] = {
        {"later the same day", {2026, 3, 10, 0, 5}, {2026, 3, 10, 23, 59}, false, false},
        {"a minute past midnight", {2026, 3, 10, 23, 59}, {2026, 3, 11, 0, 0, 1}, true, false},
        {"over a month's end", {2026, 3, 31, 22}, {2026, 4, 1, 6}, true, true},
        {"over a year's end", {2026, 12, 31, 23}, {2027, 1, 1, 0, 30}, true, true},
        {"onto 29 February", {2028, 2, 28, 12}, {2028, 2, 29, 8}, true, false},
        {"off 29 February into March", {2028, 2, 29, 20}, {2028, 3, 1, 7}, true, true},
        {"over the night clocks go forward", {2026, 3, 29, 1, 30}, {2026, 3, 30, 0, 10}, true, false},
        {"the hour that clocks go back, twice", {2026, 10, 25, 2, 30}, {2026, 10, 25, 2, 10}, false, false},
        {"a year later to the month", {2026, 5, 4}, {2027, 5, 20}, true, false},
        {"a clock set back a day", {2026, 4, 2}, {2026, 4, 1}, false, false},
    };
    for (const Return& each : returns) {
        EXPECT_EQ(DailyDays::IsNewDay(each.today, each.last), each.newDay) << each.what;
        EXPECT_EQ(DailyDays::ClearsStreak(each.today, each.last), each.clearsStreak) << each.what;
        // For the clock set back from 2 to 1 April this is true while IsNewDay is false: the gift
        // asks whether the dates differ, the challenge whether the day is later.
        EXPECT_EQ(DailyRewardManager::IsOtherDay(each.today, each.last), each.today.Date() != each.last.Date())
            << each.what;
    }
}

TEST(DailyDaysTest, TheLoginGiftTellsDaysByTheirWholeDate) {
    // The same day of the month a month or a year apart is another day.
    EXPECT_TRUE(DailyRewardManager::IsOtherDay({2026, 4, 5, 9}, {2026, 3, 5, 20}));
    EXPECT_TRUE(DailyRewardManager::IsOtherDay({2027, 3, 5}, {2026, 3, 5}));
    EXPECT_FALSE(DailyRewardManager::IsOtherDay({2026, 3, 5, 23, 59, 59}, {2026, 3, 5}));
}

TEST(DailyDaysTest, TheMonthsGridStartsOnSunday) {
    // The result is the number of empty cells before the first of the month, from 0 for a Sunday
    // to 6 for a Saturday.
    EXPECT_EQ(DailyDays::LeadingBlanks({2026, 3, 1}), 0);  // a Sunday
    EXPECT_EQ(DailyDays::LeadingBlanks({2026, 8, 1}), 6);  // a Saturday
    EXPECT_EQ(DailyDays::LeadingBlanks({2028, 2, 1}), 2);
    EXPECT_EQ(CelendarPanel::MonthTitle({2026, 3, 1}), "March, 2026");
    EXPECT_EQ(CelendarPanel::MonthTitle({2027, 1, 1}), "January, 2027");
}

TEST(DailyDaysTest, EachDayTakesARowOfOrdersButTheLast) {
    // A day takes row day - 1, so 30 gives 29, but the month's last day shares row 0 with the
    // first.
    const std::pair<int, int> rows[] = {{1, 0}, {2, 1}, {30, 29}, {31, 0}};
    for (const auto& [day, row] : rows) EXPECT_EQ(DailyDays::RowOf(day, 31), row) << day;
    EXPECT_EQ(DailyDays::RowOf(29, 29), 0);
    // A day beyond the month's length gets row 0 too.
    EXPECT_EQ(DailyDays::RowOf(5, 1), 0);
}

TEST(DailyDaysTest, TheCountdownEndsAtTheComingMidnight) {
    EXPECT_EQ(DailyDays::NextMidnight({2026, 12, 31, 23, 0}), DateTime(2027, 1, 1));
    // Midnight itself counts as passed, so the result is a full day later, here the leap day.
    EXPECT_EQ(DailyDays::NextMidnight({2028, 2, 28, 0, 0}), DateTime(2028, 2, 29));
    EXPECT_EQ(DailyDays::NextMidnight({2026, 3, 10}), DateTime(2026, 3, 11));
}

TEST(DailyDaysTest, ThePresentsLeftFollowTheStreak) {
    // A present goes at streaks of 1, 3 and 7; the count then stays at 0, as 40 shows.
    const std::pair<int, const char*> texts[] = {
        {0, "3 boxs unsolved!"}, {1, "2 boxs unsolved!"}, {2, "2 boxs unsolved!"}, {3, "1 boxs unsolved!"},
        {6, "1 boxs unsolved!"}, {7, "0 boxs unsolved!"}, {40, "0 boxs unsolved!"}};
    for (const auto& [streak, text] : texts) EXPECT_EQ(CelendarPanel::BoxText(streak), text) << streak;
}

}  // namespace
}  // namespace slurpkin
