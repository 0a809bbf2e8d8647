#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace slurpkin {

/// A length of time, to the millisecond. It may be negative.
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    /// An absurd amount is cut to ten thousand years, so that no sum of spans and dates can overflow.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * kSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * kMinute); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * kHour); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * kDay); }

    // The span as a clock would show it: whole days, then hours 0 to 23, minutes and seconds 0 to 59.
    int Days() const { return static_cast<int>(milliseconds / kDay); }
    int Hours() const { return static_cast<int>(milliseconds % kDay / kHour); }
    int Minutes() const { return static_cast<int>(milliseconds % kHour / kMinute); }
    int Seconds() const { return static_cast<int>(milliseconds % kMinute / kSecond); }

    // The whole span in one unit.
    double TotalDays() const { return TotalMilliseconds() / kDay; }
    double TotalHours() const { return TotalMilliseconds() / kHour; }
    double TotalMinutes() const { return TotalMilliseconds() / kMinute; }
    double TotalSeconds() const { return TotalMilliseconds() / kSecond; }
    double TotalMilliseconds() const { return static_cast<double>(milliseconds); }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds + other.milliseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(milliseconds - other.milliseconds); }
    TimeSpan operator-() const { return TimeSpan(-milliseconds); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    friend class DateTime;

    static constexpr std::int64_t kSecond = 1000;
    static constexpr std::int64_t kMinute = 60 * kSecond;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;

    constexpr explicit TimeSpan(std::int64_t milliseconds) : milliseconds(milliseconds) {}

    std::int64_t milliseconds = 0;
};

/// A date and a time of day as a wall clock shows them, with no time zone. Its texts follow one fixed culture,
/// whatever the device's language, so that a save stays readable. Arithmetic stops at the years 1 and 9999.
class DateTime {
public:
    /// 1 January 1970, midnight.
    constexpr DateTime() = default;
    /// `month` and `day` count from 1.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads what any of the `To...String` functions writes. Anything else, or a day that does not exist, gives none.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);
    /// "January" for 1.
    static std::string_view MonthName(int month);

    int Year() const;
    int Month() const;
    int Day() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const;
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// "03/10/2026 12:00:00".
    std::string ToString() const;
    /// "03/10/2026".
    std::string ToShortDateString() const;
    /// "Tuesday, 10 March 2026".
    std::string ToLongDateString() const;
    /// "2026-03-10T12:00:00".
    std::string ToIsoString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return sinceEpoch - other.sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan sinceEpoch;
};

}  // namespace slurpkin
