/*
 * Replaces the reminders whenever the app is paused, unless `isAd` is set. The first component to
 * start becomes `Instance` and registers the channel that the reminders are sent through. Each
 * pause then cancels the old series, decorates a copy of the texts, and schedules one reminder per
 * delay with a randomly drawn title and text.
 */
#include "core/services/LocalNotificationManager.h"

#include <algorithm>
#include <array>

#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Reminders.h"

namespace slurpkin {
namespace {

// The index is the reminder's id. 120 is two hours, 1440 one day, and 40320 is 28 days.
constexpr std::array kDelayMinutes = {120, 1440, 4320, 7200, 10080, 20160, 30240, 40320};
constexpr std::array kEmoji = {"🎁", "🤩", "⏰", "🎉", "🥳", "💪"};
constexpr std::array kVersionsWithoutEmoji = {"4.0", "4.1", "4.2", "4.3", "4.4", "5.0", "5.1", "5.2"};
constexpr int kFirstWakingHour = 10;

/// Whether the call went through; the platform's failure is logged.
bool Attempt(const std::function<void()>& call) {
    // Catching here lets one failed reminder leave the rest of the series intact.
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log::Error("Reminders: {}", error.what());
        return false;
    }
}

}  // namespace

SLURPKIN_COMPONENT(LocalNotificationManager);

void LocalNotificationManager::Describe(Schema<LocalNotificationManager>& schema) {
    schema.Field("isAd", &LocalNotificationManager::isAd);
    schema.Field("notiTitleTexts", &LocalNotificationManager::notiTitleTexts);
    schema.Field("notiTexts", &LocalNotificationManager::notiTexts);
    schema.Field("notiDailyTexts", &LocalNotificationManager::notiDailyTexts);
    schema.Field("notiEnergyTexts", &LocalNotificationManager::notiEnergyTexts);
    schema.Field("notiRewardText", &LocalNotificationManager::notiRewardText);
    schema.Field("notiEnergyText", &LocalNotificationManager::notiEnergyText);
}

void LocalNotificationManager::Check() const {
    // `SetNotification` draws one index for both lists, so a shorter title list would make `at`
    // throw.
    if (notiTitleTexts.size() != notiTexts.size()) throw std::runtime_error("every reminder needs a title and a text");
}

void LocalNotificationManager::Start() {
    if (Instance) return;
    Instance = this;
    CreateChannel();
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
    if (paused && !isAd) SetNotification();
}

void LocalNotificationManager::CreateChannel() {
    if (isInitChannel) return;
    // Stays false after a failure, so a later call can try again.
    isInitChannel = Attempt([] {
        Service<Reminders>().RegisterChannel({.id = std::string(kPackageIdentifier),
                                              .name = std::string(kProductName),
                                              .description = "Generic notifications"});
    });
}

void LocalNotificationManager::SetNotification() const {
    Log::Info("SET NOTIFICATION ");
    // Must come before scheduling, because cancelling clears every reminder, new ones included.
    Attempt([this] { CancelAll(); });

    const std::vector<std::string> bodies = DecoratedBodies();
    const int count = static_cast<int>(bodies.size());
    // The shorter list sets the count: three texts give reminders after two hours, one day and
    // three days. Without texts the loop never runs, so there is no draw from an empty range.
    for (int id = 0; id < std::min<int>(count, kDelayMinutes.size()); ++id) {
        const auto scheduleAny = [&] {
            const int pick = Random::Range(0, count);
            Set(id, TimeSpan::FromMinutes(kDelayMinutes.at(id)), notiTitleTexts.at(pick), bodies.at(pick));
        };
        // The second try draws a new text. If it fails as well, the loop goes on to the next id.
        if (!Attempt(scheduleAny)) Attempt(scheduleAny);
    }
}

std::vector<std::string> LocalNotificationManager::DecoratedBodies() const {
    // Works on a copy; decorating the field itself would pile up more emoji at each pause.
    std::vector<std::string> bodies = notiTexts;
    const std::string system = Service<Device>().OperatingSystem();
    const auto isThisSystem = [&](const char* version) { return system.find(version) != std::string::npos; };
    if (std::ranges::any_of(kVersionsWithoutEmoji, isThisSystem)) return bodies;

    for (std::string& body : bodies) {
        body.insert(0, Random::Pick(kEmoji));
        body += Random::Pick(kEmoji);
    }
    return bodies;
}

void LocalNotificationManager::Set(int id, TimeSpan delay, const std::string& title, const std::string& message,
                                   int /*type*/) const {
    const DateTime now = Now();
    // Only whole hours are added, so the minutes stay: 03:20 gains seven hours and becomes 10:20.
    // An hour of ten or later gains nothing, so 22:15 stays.
    delay += TimeSpan::FromHours(std::max(0, kFirstWakingHour - (now + delay).Hour()));
    Log::Info("SET NOTIFIACTION :{} {} {} {} min {}", id, title, message, delay.TotalMinutes(),
              (now + delay).ToString());
    Service<Reminders>().Schedule(id, {title, message, now + delay, std::string(kPackageIdentifier)});
}

void LocalNotificationManager::Cancel(int /*id*/) const {
    Service<Reminders>().CancelAll();
}

}  // namespace slurpkin
