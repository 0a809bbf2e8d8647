/*
 * Checks a moment's text forms in both directions and the arithmetic on months, seconds and spans.
 * A text without a time of day must read back as midnight of its date. Bad input yields an empty
 * result, and oversized spans stop at the calendar's ends.
 */
#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace slurpkin {
namespace {

TEST(DateTime, WritesAndReadsItsTexts) {
    const DateTime moment(2024, 2, 29, 7, 5, 9);
    EXPECT_EQ(moment.ToString(), "02/29/2024 07:05:09");
    EXPECT_EQ(moment.ToLongDateString(), "Thursday, 29 February 2024");
    EXPECT_EQ(DateTime::Parse(moment.ToString()), moment);
    EXPECT_EQ(DateTime::Parse(moment.ToIsoString()), moment);
    EXPECT_EQ(DateTime::Parse(moment.ToShortDateString()), moment.Date());
    EXPECT_EQ(DateTime::Parse(moment.ToLongDateString()), moment.Date());
}

TEST(DateTime, RejectsWhatIsNoDate) {
    // Most are near misses: 2025 has no 29 February, and hour 24, a time without seconds, a fifth
    // year digit and a sign are all refused.
    for (const char* text : {"", "soon", "02/29/2025", "13/01/2026", "01/01/0000", "01/01/2026 24:00:00",
                             "01/01/2026 12:00", "01/01/20261", "Monday, 01 Smarch 2026", "10.03.2026", "-1/01/2026"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, CountsAcrossMonthsAndBeforeTheEpoch) {
    // February 2026 has no 31st, so the day drops to 28 while the hour stays 8.
    EXPECT_EQ(DateTime(2026, 1, 31, 8).AddMonths(1), DateTime(2026, 2, 28, 8));
    EXPECT_EQ(DateTime(2026, 1, 15).AddMonths(-1), DateTime(2025, 12, 15));
    EXPECT_EQ(DateTime(1970, 1, 1).AddSeconds(-1).ToString(), "12/31/1969 23:59:59");

    const TimeSpan span = DateTime(2026, 3, 2, 1, 2, 3) - DateTime(2026, 2, 28);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(2, 1, 2, 3));
}

TEST(DateTime, AbsurdSpansStopAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime().AddDays(1e300).ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTime().AddDays(-1e300).ToString(), "01/01/0001 00:00:00");
}

}  // namespace
}  // namespace slurpkin
