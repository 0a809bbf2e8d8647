#pragma once

#include "platform/DateTime.h"

namespace slurpkin {

/// The calendar rules of the daily challenge, apart from the save, so that they can be checked over awkward dates.
struct DailyDays {
    /// A whole day or more has passed between the two dates, counting midnights, not hours.
    static bool IsNewDay(DateTime today, DateTime last) { return today.Date() >= last.Date().AddDays(1); }
    /// The streak and its presents start over: a new day in another month. Only the month's number is compared, so
    /// a return after exactly a year keeps them.
    static bool ClearsStreak(DateTime today, DateTime last) {
        return today.Month() != last.Month() && IsNewDay(today, last);
    }
    /// The order table's row for a day of the month. The last row is never chosen, and row 0 serves two days.
    static int RowOf(int dayOfMonth, int rows) {
        const int row = dayOfMonth % rows - 1;
        return row < 0 ? 0 : row;
    }
    /// Blank cells before the 1st in a grid that starts on Sunday.
    static int LeadingBlanks(DateTime firstOfMonth) { return firstOfMonth.DayOfWeek(); }
    /// The coming midnight.
    static DateTime NextMidnight(DateTime now) { return now.Date().AddDays(1); }
};

}  // namespace slurpkin
