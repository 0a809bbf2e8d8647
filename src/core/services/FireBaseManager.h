#pragma once

#include <string>
#include <string_view>

#include "core/saved/GameMode.h"
#include "engine/async/Task.h"
#include "platform/AdRevenue.h"
#include "platform/RemoteConfig.h"

namespace slurpkin {

/// The game's one door to the analytics and remote-configuration service. At each start it fetches the tuning values
/// and stores them in the save, so that no feature ever waits for the service. Reporting never fails visibly.
///
/// The one object is `Use<FireBaseManager>()`. It polls the service's answers, so all of it runs on the main thread.
class FireBaseManager final : public Tracked {
public:
    static constexpr std::string_view LOG_CONTENT_LEVEL_AD_FORMAT = "ad_format";
    static constexpr std::string_view LOG_CONTENT_LEVEL_AD_REVENUE = "ad_revenue_sdk";
    static constexpr std::string_view LOG_CONTENT_OPEN_NATIVE_COSTCENTER = "cc_openad_native_revenue";
    static constexpr std::string_view LOG_CONTENT_LEVEL_MODE = "level_mode";
    static constexpr std::string_view LOG_CONTENT_LEVEL_SUCCESS = "True";
    static constexpr std::string_view LOG_CONTENT_LEVEL_FAIL = "False";
    static constexpr std::string_view LOG_CONTENT_CC_INTER = "inter";
    static constexpr std::string_view LOG_CONTENT_CC_REWARD = "reward";
    static constexpr std::string_view LOG_CONTENT_CC_MODE_AD = "ADS";
    static constexpr std::string_view LOG_CONTENT_OPEN = "open";
    static constexpr std::string_view LOG_CONTENT_NATIVE = "native";

    static inline Ref<FireBaseManager> Instance;

    /// Starts the service and the fetch, and returns at once.
    void InitFirebase();
    void Init() { InitFirebase(); }

    /// Returns at once. The event is sent after a second, or up to four more while the service is not ready.
    static void LogEvent(std::string eventName);
    static void LogLevel(int level, GameMode mode);
    /// A number as event names spell it, with at least three digits: `LogEvent("PLAY_TIME_" + GetLevel(7))`.
    static std::string GetLevel(int level);

    // The events with parameters are sent at once. A missing impression or value sends nothing.
    static void LogLevelStart(std::string_view level, std::string_view mode);
    static void LogLevelEnd(std::string_view level, std::string_view mode, bool isWin);
    static void OnPaidEvent(const ImpressionData* impressionData);
    static void OnPaidEvent(const AdValue* adValue, std::string_view unit);
    static void CostCenter_OnPaidEvent(const ImpressionData* impressionData, int level, std::string_view gameMode);
    static void CostCenter_OnPaidEvent(const AdValue* adValue, std::string_view unit, int level,
                                       std::string_view gameMode);
    static void LogAdRevenueOpenNative(const AdValue* adValue, std::string_view adFormat);
    /// Without `adUnit`, the format is the impression's own.
    static void LogAdRevenueLevel(int level, std::string_view mode, const ImpressionData* impressionData,
                                  std::string_view adUnit = {});

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    FetchStatus result = FetchStatus::Pending;
    /// The service takes events.
    bool isReady = false;
    /// The fetched values have been stored.
    bool isDone = false;
    bool isActive = true;

private:
    Task<> RunRemoteStep();
    Task<bool> StartService();
    Task<bool> FetchValues();
};

}  // namespace slurpkin
