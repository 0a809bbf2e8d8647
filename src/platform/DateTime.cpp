/*
 * Turns calendar dates into milliseconds since 1970 and back, and writes and reads them as text.
 * The calendar getters go through `DayOf`, which hands a whole day to `std::chrono`; the time of
 * day is worked out by remainder. `Parse` cuts its text up with `Scanner`, and `operator+` holds
 * sums within the supported years.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace slurpkin {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
// Sunday comes first because `DayOfWeek` is the index.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

chrono::sys_days DayOf(DateTime moment) {
    // Going to midnight first matters before 1970: 18:00 on 31 December 1969 is -6 hours, which
    // `Days` alone would cut to day 0, while its midnight gives -1.
    return chrono::sys_days(chrono::days((moment.Date() - DateTime()).Days()));
}

/// Takes the pieces of a date off the front of a text. After the first piece that does not fit, it has `failed`.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    int Number(std::size_t maxDigits) {
        int value = 0;
        std::size_t digits = 0;
        // The digit limit keeps `value` from overflowing. A digit beyond it stays in `rest` and
        // fails the next check.
        for (; digits < std::min(maxDigits, rest.size()) && rest[digits] >= '0' && rest[digits] <= '9'; ++digits) {
            value = value * 10 + (rest[digits] - '0');
        }
        rest.remove_prefix(digits);
        failed |= digits == 0;
        return value;
    }

    int NumberThen(std::size_t maxDigits, std::string_view separator) {
        const int value = Number(maxDigits);
        Expect(separator);
        return value;
    }

    /// The index of the name that comes next, or -1.
    template <std::size_t N>
    int Name(const std::array<std::string_view, N>& names) {
        // The test also takes the matching name off `rest`. No name in either list begins with
        // another, so the first match is the right one.
        const auto found = std::ranges::find_if(names, [this](std::string_view name) { return Accept(name); });
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }

    bool Accept(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    void Expect(std::string_view word) { failed |= !Accept(word); }
    bool ReadEverything() const { return !failed && rest.empty(); }

private:
    std::string_view rest;
    bool failed = false;
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double kLongest = 366.0 * (kLastYear + 1) * kDay;
    // NaN becomes an empty span, since `clamp` would let it through to the rounding.
    if (std::isnan(milliseconds)) return {};
    return TimeSpan(std::llround(std::clamp(milliseconds, -kLongest, kLongest)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days first = chrono::year(year) / month / 1;
    // The day is added as a plain number, so day 32 of January comes out as 1 February; `Parse`
    // therefore checks that a day exists before it builds one.
    sinceEpoch = TimeSpan((first.time_since_epoch().count() + day - 1) * TimeSpan::kDay + hour * TimeSpan::kHour +
                          minute * TimeSpan::kMinute + second * TimeSpan::kSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    int year = 0;
    int month = 0;
    int day = 0;
    // The spelling picks the layout: a day name means the long form, a slash means month first,
    // and anything else is read with the year first.
    if (scanner.Name(kDayNames) >= 0) {
        scanner.Expect(", ");
        day = scanner.NumberThen(2, " ");
        // An unknown month name gives 0, which the check at the end rejects.
        month = scanner.Name(kMonthNames) + 1;
        scanner.Expect(" ");
        year = scanner.Number(4);
    } else if (text.find('/') != std::string_view::npos) {
        month = scanner.NumberThen(2, "/");
        day = scanner.NumberThen(2, "/");
        year = scanner.Number(4);
    } else {
        year = scanner.NumberThen(4, "-");
        month = scanner.NumberThen(2, "-");
        day = scanner.Number(2);
    }

    const bool hasTime = scanner.Accept(" ") || scanner.Accept("T");
    const int hour = hasTime ? scanner.NumberThen(2, ":") : 0;
    const int minute = hasTime ? scanner.NumberThen(2, ":") : 0;
    const int second = hasTime ? scanner.Number(2) : 0;

    // Year 0 needs its own test because `std::chrono` accepts it. `ok` turns down days such as 30
    // February.
    const bool exists = year >= 1 && (chrono::year(year) / month / day).ok() && hour < 24 && minute < 60 && second < 60;
    if (!scanner.ReadEverything() || !exists) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::string_view DateTime::MonthName(int month) {
    return kMonthNames.at(month - 1);
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    // The first remainder is negative before 1970: -6 hours becomes 18 once a day is added. The
    // second brings later moments, which were already positive, back below 24 hours.
    return TimeSpan((sinceEpoch.milliseconds % TimeSpan::kDay + TimeSpan::kDay) % TimeSpan::kDay);
}

DateTime DateTime::AddMonths(int months) const {
    const chrono::year_month target = chrono::year(Year()) / Month() + chrono::months(months);
    const int year = static_cast<int>(target.year());
    const int month = static_cast<int>(static_cast<unsigned>(target.month()));
    // 31 January 2026 plus one month is 28 February 2026. Adding the time through `operator+` also
    // keeps the result within the supported years.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString() const {
    // Milliseconds are left out, so a moment that is written and read back is cut to its second.
    return fmt::format("{} {:02}:{:02}:{:02}", ToShortDateString(), Hour(), Minute(), Second());
}

std::string DateTime::ToShortDateString() const {
    return fmt::format("{:02}/{:02}/{:04}", Month(), Day(), Year());
}

std::string DateTime::ToLongDateString() const {
    return fmt::format("{}, {:02} {} {:04}", kDayNames.at(DayOfWeek()), Day(), MonthName(Month()), Year());
}

std::string DateTime::ToIsoString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::operator+(TimeSpan span) const {
    static const DateTime kEarliest(1, 1, 1);
    static const DateTime kLatest(kLastYear, 12, 31, 23, 59, 59);
    DateTime sum;
    sum.sinceEpoch = sinceEpoch + span;
    // `Date`, the `Add...` functions and the subtraction of a span all come through here, so the
    // limits hold for them too.
    return std::clamp(sum, kEarliest, kLatest);
}

}  // namespace slurpkin
