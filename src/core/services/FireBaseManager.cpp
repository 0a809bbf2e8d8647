/*
 * Starts the analytics and remote-configuration service, has its tuning values stored, and sends
 * the game's events. The start-up step checks dependencies, switches collection on, fetches,
 * activates and stores, then waits for the hub and reports to the ad rules. Plain events wait in a
 * detached coroutine until `isReady` is set or their time runs out, while events with parameters
 * go straight to `Send`. Both routes meet there, where the service's exceptions are kept away from
 * gameplay. `isReady` and `isDone` are separate: events may flow although no values were stored.
 */
#include "core/services/FireBaseManager.h"

#include "ads/rules/MasterAdsController.h"
#include "core/services/MasterControl.h"
#include "core/services/RemoteValues.h"
#include "engine/scene/Time.h"
#include "engine/scene/Use.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace slurpkin {
namespace {

constexpr float kEventDelaySeconds = 1;
constexpr float kReadyBudgetSeconds = 4;
constexpr std::string_view kImpressionEvent = "ad_impression";
constexpr std::string_view kDollars = "USD";

// Looks at the answer once a frame and sets no time limit. An answer that is already done costs no
// frame, and one that ended without a value gives an empty `T`, so a bool reads as false.
template <class T>
Task<T> Await(Answer<T> answer) {
    while (!answer.IsDone()) co_await NextFrame();
    co_return answer.ValueOr({});
}

Analytics::Parameter Param(std::string_view name, std::string_view text) {
    return {std::string(name), std::string(text)};
}

/// The service keeps numbers in single precision.
Analytics::Parameter Param(std::string_view name, double number) {
    // The trip through float rounds the value: 0.1 goes out as about 0.100000001.
    return {std::string(name), static_cast<double>(static_cast<float>(number))};
}

// Standard exceptions stop here, so a failed report costs a warning and the caller carries on.
void Send(std::string_view name, const Analytics::Parameters& parameters) {
    try {
        Service<Analytics>().LogEvent(name, parameters);
    } catch (const std::exception& error) {
        Log::Warning("The event {} was not sent: {}", name, error.what());
    }
}

// The name is taken by value because the coroutine outlives the caller's string.
Task<> SendWhenReady(std::string name) {
    // Real time: an interstitial stands the game still, and its events must still go out.
    co_await DelayRealtime(kEventDelaySeconds);
    // A service that is ready skips the loop. A spent budget ends only the waiting: the event is
    // still handed to `Send`.
    for (float budget = kReadyBudgetSeconds; !Use<FireBaseManager>().isReady;) {
        budget -= Time::UnscaledDeltaTime();
        if (budget < 0) break;
        co_await NextFrame();
    }
    Log::Info("LOG EVENT:{}", name);
    Send(name, {});
}

}  // namespace

void FireBaseManager::InitFirebase() {
    StartDetached(RunRemoteStep());
}

Task<> FireBaseManager::RunRemoteStep() {
    try {
        // The `&&` stops at the first failure: nothing is fetched if the service did not start,
        // and nothing is activated or stored after a failed fetch.
        if (co_await StartService() && co_await FetchValues()) {
            // Fetched values take effect only once activated, so this must come before they are
            // read and stored.
            co_await Await(Service<RemoteConfig>().Activate());
            isDone = StoreRemoteValues(Service<RemoteConfig>());
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    if (isDone) Log::Error("The remote step has finished.");

    // The step usually ends on the loading screen, before there is a hub to tell.
    while (!MasterControl::Instance) co_await NextFrame();
    MasterAdsController& rules = *MasterControl::Instance->adsController;
    // Set after a failure too: it says that the step is over, not that values came. The rules are
    // loaded only when values were stored.
    rules.isLoadedFirebase = true;
    if (isDone) rules.LoadRule();
}

Task<bool> FireBaseManager::StartService() {
    // Cleared first, so that delayed events hold back until the dependency check has passed and
    // collection is on.
    isReady = false;
    Log::Info("Starting the analytics and remote-configuration service.");
    dependencyStatus = co_await Await(Service<RemoteConfig>().CheckDependencies());
    Log::Info("The service has answered.");
    if (dependencyStatus != DependencyStatus::Available) {
        Log::Error("The service cannot run here: UnavailableOther");
        co_return false;
    }
    Log::Info("Enabling data collection.");
    Service<Analytics>().SetCollectionEnabled(true);
    isReady = true;
    co_return true;
}

Task<bool> FireBaseManager::FetchValues() {
    Log::Info("Fetching data...");
    result = co_await Await(Service<RemoteConfig>().Fetch(TimeSpan()));
    // Any status but `Success` makes the step skip activation; the log calls whatever is not
    // `Failure` pending.
    if (result != FetchStatus::Success) Log::Info("{}", result == FetchStatus::Failure ? "FAIL TO LOAD" : "PENDING");
    co_return result == FetchStatus::Success;
}

void FireBaseManager::LogEvent(std::string eventName) {
    Log::Info("LOG {}", eventName);
    StartDetached(SendWhenReady(std::move(eventName)));
}

// Level 7 in the mode numbered 2 gives `LEVEL_2_007`. The mode's number is part of the name, so
// renumbering `GameMode` would rename the events.
void FireBaseManager::LogLevel(int level, GameMode mode) {
    StartDetached(SendWhenReady(fmt::format("LEVEL_{}_{}", static_cast<int>(mode), GetLevel(level))));
}

// Three is the least width, not a limit: 7 gives 007, and 1234 stays 1234.
std::string FireBaseManager::GetLevel(int level) {
    return fmt::format("{:03}", level);
}

void FireBaseManager::LogLevelStart(std::string_view level, std::string_view mode) {
    Send("level_start", {Param("level", level), Param(LOG_CONTENT_LEVEL_MODE, mode)});
}

void FireBaseManager::LogLevelEnd(std::string_view level, std::string_view mode, bool isWin) {
    // Success travels as text; a bare bool would take the number overload of `Param` and arrive as
    // 1 or 0.
    Send("level_end", {Param("level", level), Param(LOG_CONTENT_LEVEL_MODE, mode),
                       Param("success", isWin ? LOG_CONTENT_LEVEL_SUCCESS : LOG_CONTENT_LEVEL_FAIL)});
}

// Revenue from an `ImpressionData` is labelled as dollars, whereas an `AdValue` brings its own
// currency code.
void FireBaseManager::OnPaidEvent(const ImpressionData* impressionData) {
    if (impressionData == nullptr) return;
    const ImpressionData& data = *impressionData;
    Send(kImpressionEvent, {Param("ad_platform", data.platform), Param("ad_source", data.adNetwork),
                            Param("ad_unit_name", data.instanceName), Param(LOG_CONTENT_LEVEL_AD_FORMAT, data.adUnit),
                            Param("currency", kDollars), Param("value", data.revenue)});
}

void FireBaseManager::OnPaidEvent(const AdValue* adValue, std::string_view unit) {
    if (adValue == nullptr) return;
    Send(kImpressionEvent, {Param("ad_platform", adValue->platform), Param("ad_source", adValue->platform),
                            Param("ad_unit_name", unit), Param(LOG_CONTENT_LEVEL_AD_FORMAT, unit),
                            Param("value", adValue->Amount()), Param("currency", adValue->currencyCode)});
}

void FireBaseManager::CostCenter_OnPaidEvent(const ImpressionData* impressionData, int level,
                                             std::string_view gameMode) {
    if (impressionData == nullptr) return;
    const ImpressionData& data = *impressionData;
    // The level is turned into text first; as an int it would be sent as a number.
    Send(LOG_CONTENT_LEVEL_AD_REVENUE,
         {Param("level", std::to_string(level)), Param(LOG_CONTENT_LEVEL_MODE, gameMode),
          Param("ad_platform", data.platform), Param("ad_source", data.adNetwork), Param("ad_unit_name", data.adUnit),
          Param(LOG_CONTENT_LEVEL_AD_FORMAT, data.adUnit), Param("value", data.revenue), Param("currency", kDollars)});
}

// Adds the level and mode to what `OnPaidEvent` sends for the same value, under an event name of
// its own.
void FireBaseManager::CostCenter_OnPaidEvent(const AdValue* adValue, std::string_view unit, int level,
                                             std::string_view gameMode) {
    if (adValue == nullptr) return;
    Send(LOG_CONTENT_LEVEL_AD_REVENUE, {Param("level", std::to_string(level)), Param(LOG_CONTENT_LEVEL_MODE, gameMode),
                                        Param("ad_platform", adValue->platform), Param("ad_source", adValue->platform),
                                        Param("ad_unit_name", unit), Param(LOG_CONTENT_LEVEL_AD_FORMAT, unit),
                                        Param("value", adValue->Amount()), Param("currency", adValue->currencyCode)});
}

void FireBaseManager::LogAdRevenueOpenNative(const AdValue* adValue, std::string_view adFormat) {
    if (adValue == nullptr) return;
    Send(LOG_CONTENT_OPEN_NATIVE_COSTCENTER,
         {Param(LOG_CONTENT_LEVEL_AD_FORMAT, adFormat), Param("value", adValue->Amount()),
          Param("currency", adValue->currencyCode)});
}

// Shares its event name with `CostCenter_OnPaidEvent` but sends no platform, source or unit name.
void FireBaseManager::LogAdRevenueLevel(int level, std::string_view mode, const ImpressionData* impressionData,
                                        std::string_view adUnit) {
    if (impressionData == nullptr) return;
    Send(LOG_CONTENT_LEVEL_AD_REVENUE,
         {Param("level", std::to_string(level)), Param(LOG_CONTENT_LEVEL_MODE, mode),
          Param(LOG_CONTENT_LEVEL_AD_FORMAT, adUnit.empty() ? impressionData->adUnit : adUnit),
          Param("value", impressionData->revenue), Param("currency", kDollars)});
}

}  // namespace slurpkin
