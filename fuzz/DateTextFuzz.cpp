// A date text, as the save or an older version of the game may hold it. One that parses must format back, in each of
// the game's forms, to a text that parses to the same day and time; and stored under every saved moment, it goes
// through the readers of the pet, the lives, the calendar, the login gift, the wheels and the ad pauses.

#include <array>

#include "Readers.h"

namespace slurpkin::fuzz {
namespace {

/// Every saved key that holds a moment or a day.
constexpr std::array kMoments = {
    "LogOutTime",      "TimeAngry",           "LastDieTime",          "DailyFirstLoginDate", "DailyLastLoginDate",
    "NewLastSpinTime", "LastDayLogin",        "LastSpinTime",         "TimeToShowAds",       "TimeToShowOpenAds",
    "TimeOpenType",    "MinTimeAllowInterAd", "LastDayLoginInternet",
};

void CheckFormats(std::string_view text) {
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    if (!parsed) return;
    const DateTime moment = *parsed;
    Require(moment.Year() >= 1 && moment.Year() <= 9999, "\"{}\" is in the year {}", text, moment.Year());
    Require(moment.Date() + moment.TimeOfDay() == moment, "\"{}\" has no day", text);

    const struct {
        std::string written;
        DateTime expected;
    } forms[] = {
        {moment.ToString(), moment},
        {moment.ToIsoString(), moment},
        {moment.ToShortDateString(), moment.Date()},
        {moment.ToLongDateString(), moment.Date()},
    };
    for (const auto& [written, expected] : forms) {
        const std::optional<DateTime> again = DateTime::Parse(written);
        Require(again == expected, "\"{}\" was written as \"{}\", which reads {}", text, written,
                again ? again->ToString() : "as no date");
    }
}

}  // namespace
}  // namespace slurpkin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace slurpkin;
    using namespace slurpkin::fuzz;

    const std::string text(AsText(data, size));
    CheckFormats(text);

    World world;
    // Something to drain and to count down.
    for (int need = 0; need < kNeeds; ++need) PrefInfo::SetEmoBuilding(need, kFullNeed / 2);
    PrefInfo::SetHeart(1);
    for (const char* key : kMoments) world.preferences.Set(key, text);
    ReadAsTheGameDoes();
    return 0;
}
