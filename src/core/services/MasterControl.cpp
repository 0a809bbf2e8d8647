/*
 * Keeps one hub object alive across scenes, through which the game reaches ads, rewards and the
 * connection check. `Start` claims `Instance`, finds the ads controller among the children and
 * initialises it a frame later. Ad requests are forwarded to that controller, and the answer to a
 * rewarded video comes back through `OnRewardedAd` or `OnFail` to the one stored callback. The
 * connection check pings the host chosen at the start, then probes web addresses, and records the
 * day as online or offline.
 */
#include "core/services/MasterControl.h"

#include <limits>

#include "ads/rules/MasterAdsController.h"
#include "core/dialogs/UINoInternetPanel.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/LocalNotificationManager.h"
#include "core/services/OfflineDays.h"
#include "core/session/Controller.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Network.h"
#include "platform/ServiceSettings.h"
#include "platform/Services.h"

namespace slurpkin {
namespace {

constexpr int kDeveloperBalance = 50000;
constexpr float kCheckDelaySeconds = 2;
constexpr float kProbeTimeoutSeconds = 5;
// No waiting time reaches infinity, so such a probe ends only with its answer.
constexpr float kNoTimeout = std::numeric_limits<float>::infinity();
/// A probe that takes longer than this may show the please-wait cover.
constexpr float kPatienceSeconds = 0.3f;
// Serves both as "no answer" and as the starting best time, so a silent host can never win the
// comparison.
constexpr int kNoPing = std::numeric_limits<int>::max();

void OpenNoInternetDialog() {
    PanelManager::Open<UINoInternetPanel>();
}

void ShowPleaseWait() {
    if (Controller::Instance) Controller::Instance->pleaseWaitPanel->SetActive(true);
}

Task<> SetBannerBackdrop(bool shown) {
    while (!Controller::Instance) co_await NextFrame();
    shown ? Controller::Instance->ShowAdBanner() : Controller::Instance->HideAdBanner();
}

/// The probe's answer, or `none` when it takes too long by the given clock.
template <class T>
Task<T> AwaitProbe(Answer<T> answer, T none, float timeout, float (*frameTime)(), bool useWaitingUI) {
    // The caller picks the clock by passing the function that gives each frame's length. At the
    // limit the loop merely stops waiting, and `none` is returned.
    for (float waited = 0; !answer.IsDone() && waited < timeout; waited += frameTime()) {
        // The exchange clears the flag, so one probe shows the cover at most once.
        if (waited > kPatienceSeconds && std::exchange(useWaitingUI, false)) ShowPleaseWait();
        co_await NextFrame();
    }
    co_return answer.ValueOr(none);
}

// Not a coroutine itself: the ping starts on the call, and the task that waits for it is passed
// on. Unscaled time lets the timeout run while the game is paused.
Task<int> PingTime(const std::string& host, bool useWaitingUI) {
    return AwaitProbe(Service<Network>().Ping(host), kNoPing, kProbeTimeoutSeconds, Time::UnscaledDeltaTime,
                      useWaitingUI);
}

}  // namespace

SLURPKIN_COMPONENT(MasterControl);

void MasterControl::Describe(Schema<MasterControl>& schema) {
    schema.Field("adsState", &MasterControl::adsState);
    schema.Field("notificationManager", &MasterControl::notificationManager);
}

void MasterControl::GrantDeveloperBalances() {
    if (!IsUnlockAll()) return;
    // The balances are set, not added to, so each start in this mode brings them back to 50000.
    PrefInfo::SetCoin(kDeveloperBalance);
    PrefInfo::SetHint(kDeveloperBalance);
}

void MasterControl::Start() {
    // A second hub, as when its scene loads again, removes itself and leaves the first in charge.
    if (Instance) {
        Object().Destroy();
        return;
    }
    Instance = this;
    Object().KeepAcrossScenes();
    // Must come before `Init`, whose routine uses the controller. The result is not tested, so the
    // object needs a `MasterAdsController` among its children.
    adsController = Object().GetInChildren<MasterAdsController>();
    adsController->masterControl = this;
    StartRoutine(DoFindBestHost());
    Engine::Current().lowMemory.Add(this, [] { OnLowMemory(); });
    Init();
    CaculateSizeScreen();
}

void MasterControl::OnLowMemory() {
    const int dropped = Engine::Current().UnloadUnusedAssets();
    Log::Info("Low memory: let go of {} unused assets", dropped);
}

void MasterControl::OnEnable() {
    OfflineDays::SetLastDayLogin();
}

void MasterControl::OnApplicationFocus(bool focused) {
    // The callback is empty because the check is wanted for its side effects: `isConnected` and
    // the day's record.
    if (focused) CheckInternet([](bool) {});
}

void MasterControl::Init() {
    // The flag is reached through `Instance`, which must therefore be set first. Later calls do
    // nothing.
    if (std::exchange(Instance->isInit, true)) return;
    GrantDeveloperBalances();
    StartRoutine(DelayInit());
}

Task<> MasterControl::DelayInit() {
    // The frame's wait lets the rest of `Start` finish before the ads controller begins.
    co_await NextFrame();
    adsController->Init();
}

bool MasterControl::HasInternet() const {
    return Service<Network>().IsReachable();
}

Task<> MasterControl::DoFindBestHost() {
    const auto hosts = Service<ServiceSettings>().pingHosts;
    // Gives other checks a host to ping while the search runs, and remains if none answers. The
    // list must not be empty.
    bestHost = hosts.front();
    int bestTime = kNoPing;
    for (const std::string& host : hosts) {
        const int time = co_await PingTime(host, false);
        // A tie keeps the earlier host: times of 80, 40 and 40 choose the second.
        if (time >= bestTime) continue;
        bestTime = time;
        bestHost = host;
    }
    Log::Info("Ping Host: {}", bestHost);
}

void MasterControl::CheckInternet(Callback action, bool useWaitingUI) {
    StartRoutine(DoCheckInternet(std::move(action), useWaitingUI));
}

void MasterControl::ExplainIfOffline() {
    CheckInternet([this](bool) {
        // Tests the ping's result rather than the callback's argument, so a host that answers
        // keeps the dialog shut even if the web probes fail.
        if (!isConnected) OpenNoInternetDialog();
    });
}

Task<> MasterControl::DoCheckInternet(Callback action, bool useWaitingUI) {
    co_await DelayRealtime(kCheckDelaySeconds);
    // An unreachable network skips the ping, and a failed ping skips the web probes. `action` runs
    // before the day is recorded and is called untested, so callers with nothing to do pass an
    // empty lambda.
    isConnected = HasInternet() && co_await PingBestHost(useWaitingUI);
    const bool online = isConnected && co_await checkInternetConnection(useWaitingUI);
    action(online);
    online ? OfflineDays::DoTracking() : OfflineDays::AddTrackingDay();
}

Task<bool> MasterControl::PingBestHost(bool useWaitingUI) {
    const int time = co_await PingTime(bestHost, useWaitingUI);
    const bool answered = time != kNoPing;
    Log::Info("IS DONE: {} {} {}", answered, answered ? time : -1, bestHost);
    co_return answered;
}

Task<bool> MasterControl::checkInternetConnection(bool useWaitingUI) {
    struct Layer {
        std::string_view label;
        std::string url;
        float timeout;
        bool useWaitingUI = false;
    };
    const ServiceSettings& settings = Service<ServiceSettings>();
    const Layer layers[] = {
        {"1: ", settings.plainSite, kProbeTimeoutSeconds, useWaitingUI},
        {"2 : ", settings.secureSite, kProbeTimeoutSeconds},
        {"3 : ", settings.secureSite, kNoTimeout},
        {"4 : ", settings.timeService + "/api/json/utc/now", kNoTimeout},
    };
    // Tried in order until one returns any bytes; zero stands for both failure and timeout. Only
    // the first layer may show the cover, and the last two wait without limit.
    for (const Layer& layer : layers) {
        const std::size_t bytes = co_await AwaitProbe<std::size_t>(Service<Network>().Probe(layer.url), 0,
                                                                   layer.timeout, Time::DeltaTime, layer.useWaitingUI);
        Log::Info("{}{}", layer.label, bytes);
        if (bytes > 0) co_return true;
    }
    co_return false;
}

void MasterControl::ShowRewardedAd(Callback callback) {
    // There is room for one callback, so a new request replaces one still waiting.
    rewardCallBack = std::move(callback);
    HasInternet() ? adsController->ShowRewardedVideo() : OpenNoInternetDialog();
}

// Both answers call a copy, because the callback may well ask for the next video.
void MasterControl::OnRewardedAd() {
    // Emptying the slot before the call keeps a request made inside the callback from being wiped,
    // and a repeated report finds nothing to grant.
    const Callback callback = std::exchange(rewardCallBack, nullptr);
    if (!callback) return;
    Log::Info("ON REWARD CALLBACK");
    callback(true);
}

void MasterControl::OnFail() {
    // The slot stays filled here, so a later `OnRewardedAd` still reaches the same callback.
    if (const Callback callback = rewardCallBack) callback(false);
}

bool MasterControl::ShowInterstitialAd(Panel* panel, bool isCommon, bool useLevel) {
    return adsController->ShowInterstitial(panel, isCommon, useLevel);
}

void MasterControl::ShowBanner() {
    adsController->ShowBanner();
}

void MasterControl::HideBanner() {
    adsController->HideBanner();
}

void MasterControl::RequestBannerBackdrop(bool shown) {
    // Stops an older request that may still be waiting for the `Controller`; otherwise a show
    // followed by a hide could both be carried out later.
    backdropRequest.Stop();
    backdropRequest = StartRoutine(SetBannerBackdrop(shown));
}

std::shared_ptr<NativeAd> MasterControl::GetNativeAd() {
    // Callers must expect null, which is the fixed answer in the `UnlockAll` mode.
    return adsState == AdsState::UnlockAll ? nullptr : adsController->GetNativeAd();
}

bool MasterControl::IsNativeAdAvailable() const {
    return adsController->IsNativeAdAvailable();
}

void MasterControl::OpenURL(const std::string& link) const {
    Service<Device>().OpenUrl(link);
}

bool MasterControl::CheckAppInstallation(const std::string& bundleId) const {
    try {
        return Service<Device>().IsAppInstalled(bundleId);
    } catch (const std::exception&) {
        // A query that throws counts as not installed.
        return false;
    }
}

void MasterControl::CaculateSizeScreen() {
    // Measured when called, so `points` does not follow later changes of the camera's view.
    const Vec2 size = Camera::Main().View().Size();
    points = {-size.x, -size.y, size.x, size.y};
}

}  // namespace slurpkin
