/*
 * Keeps the offline days in the preferences as a comma-separated list of distances from the saved
 * first day. AddTrackingDay extends the list; DoTracking logs two events for each entry and then
 * clears it.
 */
#include "core/services/OfflineDays.h"

#include <algorithm>

#include "core/services/FireBaseManager.h"
#include "core/services/NumberText.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace slurpkin {
namespace {

constexpr std::string_view kFirstDayKey = "LastDayLoginInternet";
constexpr std::string_view kOfflineDaysKey = "TrackingOffDay";

}  // namespace

void OfflineDays::SetLastDayLogin() {
    if (!Prefs::GetDate(kFirstDayKey)) Prefs::SetDate(kFirstDayKey, Today());
}

void OfflineDays::AddTrackingDay() {
    // Without a saved first day the fallback is today, which makes this day 0.
    const int day = (Today() - Prefs::GetDate(kFirstDayKey, Today())).Days();
    const std::string noted = Prefs::GetString(kOfflineDaysKey);
    const auto days = ParseIntList(noted);
    // An empty or unreadable list parses to none and is started afresh with this day.
    if (!days) {
        Prefs::SetString(kOfflineDaysKey, std::to_string(day));
    } else if (std::ranges::find(*days, day) == days->end()) {
        Prefs::SetString(kOfflineDaysKey, noted + "," + std::to_string(day));
    }
}

void OfflineDays::DoTracking() {
    const auto days = ParseIntList(Prefs::GetString(kOfflineDaysKey));
    if (!days) return;
    for (const int day : *days) {
        FireBaseManager::LogEvent("Internet_Off");
        FireBaseManager::LogEvent("Internet_Off_D" + std::to_string(day));
    }
    Prefs::DeleteKey(kOfflineDaysKey);
}

}  // namespace slurpkin
