/*
 * Connects the game's ad rules to the mediation and mobile-ads services. Init registers this
 * object as the mediation's listener, and each event is then routed by format to a handler that
 * updates the rules, the game speed and the full-screen flag. Ad endings, rewards and revenue are
 * only noted when they arrive; Update passes them on in a later frame. The full-screen flag is
 * shared with the app-open ads, which refuse to show while it is set.
 */
#include "ads/adapter/IronSouceManager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "ads/adapter/AdEvents.h"
#include "ads/adapter/AppOpenAds.h"
#include "ads/adapter/CollapsibleBanner.h"
#include "ads/adapter/Deferred.h"
#include "ads/rules/AdKeys.h"
#include "ads/rules/MasterAdsController.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/MasterControl.h"
#include "core/session/Controller.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Network.h"
#include "platform/Preferences.h"
#include "platform/ServiceSettings.h"

namespace slurpkin {
namespace {

using Format = AdMediation::Format;
using Kind = AdMediation::EventKind;
using Type = AdEvents::Type;

constexpr const char* INTERSTITIAL_INSTANCE_ID = "0";
constexpr const char* REWARDED_INSTANCE_ID = "0";
constexpr const char* kSampleNativeUnit = "sample/native";
constexpr std::string_view kLaunchCountKey = "QuitTime";
constexpr float kReloadDelaySeconds = 1;
constexpr int kNothingToShowError = 509;

AdMediation& Mediation() {
    return Service<AdMediation>();
}

// Any format other than Interstitial gets the rewarded id, a banner included.
const char* InstanceId(Format format) {
    return format == Format::Interstitial ? INTERSTITIAL_INSTANCE_ID : REWARDED_INSTANCE_ID;
}

void SetGameSpeed(float speed) {
    Time::SetScale(speed);
    if (SoundManager::Instance) SoundManager::Instance->ChangePitch(speed);
}

void HideAdBreak() {
    if (Controller::Instance) Controller::Instance->HideAdBreak();
}

// With the ad break enabled, the controller receives the show call as a callback; without it, or
// without a controller, the ad is shown straight away. HideAdBreak takes the break down again when
// the ad reports success, failure or closing.
void ShowInterstitialBehindAdBreak() {
    const auto show = [] { Mediation().ShowInterstitial(); };
    Controller::Instance&& Controller::Instance->GetIsuseAdBreak() ? Controller::Instance->ShowAdBreak(show) : show();
}

// An empty outcome means that nothing has ended. The reset makes each ending count once, though
// Update calls this every frame. The value is true after a close and false after a failed show.
void ReportEnd(std::optional<bool>& outcome, std::string_view level) {
    if (outcome) FireBaseManager::LogLevelEnd(level, FireBaseManager::LOG_CONTENT_CC_MODE_AD, *outcome);
    outcome.reset();
}

void LogAdEvent(const AdMediation::Event& event) {
    // The enumerators' values index these two arrays, so the names must stand in the enums' order.
    // A new format or kind needs its name here, or at() throws.
    constexpr std::array kFormats = {"Banner", "Interstitial", "Rewarded video"};
    constexpr std::array kKinds = {"loaded",  "load failed",    "availability changed",
                                   "opened",  "show succeeded", "show failed",
                                   "started", "ended",          "rewarded",
                                   "clicked", "left the app",   "closed"};
    const auto what = fmt::format("{} {}", kFormats.at(static_cast<std::size_t>(event.format)),
                                  kKinds.at(static_cast<std::size_t>(event.kind)));
    if (event.kind == Kind::LoadFailed || event.kind == Kind::ShowFailed) {
        Log::Error("{}: {} {}", what, event.error.code, event.error.description);
    } else if (event.kind == Kind::Rewarded) {
        Log::Info("{}: {} {}", what, event.rewardAmount, event.rewardName);
    } else {
        Log::Info("{}", what);
    }
}

}  // namespace

SLURPKIN_COMPONENT(IronSouceManager);

void IronSouceManager::Describe(Schema<IronSouceManager>& schema) {
    schema.Field("masterAdsController", &IronSouceManager::masterAdsController);
    schema.Field("appOpenAds", &IronSouceManager::appOpenAds);
    schema.Field("collapsibleBanner", &IronSouceManager::collapsibleBanner);
    schema.Field("testNativeAds", &IronSouceManager::testNativeAds);
}

bool IronSouceManager::HasInternet() {
    const bool reachable = Service<Network>().IsReachable();
    if (!reachable) Log::Info("Error. Check internet connection!");
    return reachable;
}

void IronSouceManager::Awake() {
    // A second instance stops here, so one launch is not counted twice.
    if (Instance) return;
    Instance = this;
    // The count is capped before 1 is added, so it cannot overflow: a stored 0 gives 1, and a
    // stored 2147483647 gives 2147483647 again.
    quitTime = std::min(Prefs::GetInt(kLaunchCountKey), std::numeric_limits<int>::max() - 1) + 1;
    Prefs::SetInt(kLaunchCountKey, quitTime);
}

// The two services start independently. The ready callback runs at the end of this method, and
// again once the mediation reports that its initialization is complete, so it has to tolerate a
// second call.
void IronSouceManager::Init(MasterAdsController& /*ctr*/, std::function<void()> ready) {
    callback = std::move(ready);
    // App-open and native ads are requested only after the mobile-ads service has started. Both
    // handlers are deferred because they use this component, which may be gone by then.
    Service<MobileAds>().Initialize(Deferred(this, [this] {
        Service<MobileAds>().SetAppStateHandler(
            Deferred(this, [this](MobileAds::AppState state) { appOpenAds->OnAppStateChanged(state); }));
        appOpenAds->LoadOpenAppAds();
        LoadNativeAd();
    }));

    const std::string& appKey = Service<ServiceSettings>().appKey;
    Mediation().InitializeAdQuality(appKey);
    Mediation().EnableClientSideCallbacks();
    Mediation().ValidateIntegration();
    // The listener is set before Initialize so that no early event is missed.
    Mediation().SetListener(this);
    Mediation().Initialize(appKey);
    if (callback) callback();
}

void IronSouceManager::OnInitializationComplete() {
    Log::Info("The mediation service has started.");
    if (callback) callback();
}

void IronSouceManager::OnDestroy() {
    // A duplicate that Awake turned away must not remove the listener of the instance in use.
    if (Instance == this) Mediation().SetListener(nullptr);
}

void IronSouceManager::OnApplicationPause(bool paused) {
    Log::Info("The ad adapter is {}.", paused ? "paused" : "resumed");
    Mediation().SetPaused(paused);
}

void IronSouceManager::Update() {
    ReportEnd(isTrackingEndInter, FireBaseManager::LOG_CONTENT_CC_INTER);
    ReportEnd(isTrackingEndReward, FireBaseManager::LOG_CONTENT_CC_REWARD);
    // The flag is cleared before the call, so one reward is passed on once, and a reward noted
    // during the call waits for the next frame.
    if (std::exchange(isOnReward, false)) masterAdsController->OnRewarded();

    if (!GameController::Instance) return;
    const int level = GameController::Instance->currentLevel;
    // A current level of -1 is reported as level 1; other levels keep their number. Without a game
    // controller, revenue stays queued.
    revenue.ReportSome(level == -1 ? 1 : level, ToString(GameController::Instance->currentMode));
}

void IronSouceManager::OnImpression(const ImpressionData* data) {
    if (data != nullptr) {
        revenue.listImpressionData.push_back(*data);
    } else {
        Log::Info("Impression success but data null");
    }
}

void IronSouceManager::OnAdEvent(const AdEvent& event) {
    LogAdEvent(event);
    // Demand-only events carry a format too, so they must be picked out before the format is
    // looked at. Otherwise they would reach the mediated handlers and change their flags and
    // markers.
    if (event.demandOnly) {
        OnDemandOnlyEvent(event);
    } else if (event.format == Format::Banner) {
        OnBannerEvent(event);
    } else if (event.format == Format::Interstitial) {
        OnInterstitialEvent(event);
    } else {
        OnRewardedEvent(event);
    }
}

// Undoes what showing an ad set up: app-open ads may show again, and time and pitch return to
// normal.
void IronSouceManager::EndFullScreen() {
    isAD = false;
    SetGameSpeed(1);
}

// Banners

void IronSouceManager::LoadBanner() {
    if (!HasInternet() || !PrefInfo::IsUsingAd()) return;
    Mediation().LoadBanner();
    // Once the routine has been started, later loads, such as a retry after a failure, do not
    // start another while bannerChoice holds it.
    if (!bannerChoice) bannerChoice = StartTask(ChooseBannerOnceConfigured());
}

// The choice waits until FireBaseManager is done, so that the setting is not read too early. If it
// is not 0 and no collapsible view exists yet, one is loaded; otherwise the standard banner is
// displayed.
Task<> IronSouceManager::ChooseBannerOnceConfigured() {
    co_await WaitUntil([] { return FireBaseManager::Instance && FireBaseManager::Instance->isDone; });
    if (!collapsibleBanner->Exists() && CollapsibleBanner::ScreensPerReload() != 0) {
        collapsibleBanner->LoadCollapsibleBanner();
    } else {
        Mediation().DisplayBanner();
    }
}

bool IronSouceManager::ShowBanner() {
    if (!HasInternet()) return false;
    if (!PrefInfo::IsUsingAd()) {
        AdEvents::NoFill(Type::Banner);
        return false;
    }
    MasterControl::Instance->ShowBGBanner();
    collapsibleBanner->ShowCollapsibleBanner();
    // An existing collapsible view has priority, and the standard banner is hidden so that the two
    // do not show together.
    collapsibleBanner->Exists() ? Mediation().HideBanner() : Mediation().DisplayBanner();
    return true;
}

// Hides both banners, since either may be the one on screen.
void IronSouceManager::HideBanner() {
    Mediation().HideBanner();
    collapsibleBanner->HideCollapsibleBanner();
    MasterControl::Instance->HideBGBanner();
}

void IronSouceManager::ReLoadCollapBanner() {
    collapsibleBanner->OnScreenOpened();
}

void IronSouceManager::OnBannerEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::Loaded:
            masterAdsController->currentLoadedBannerCtr = this;
            masterAdsController->failedBanner = false;
            AdEvents::Prepare(Type::Banner);
            break;
        case Kind::LoadFailed:
            masterAdsController->currentLoadedBannerCtr = nullptr;
            LoadBanner();
            AdEvents::ShowFail(Type::Banner);
            break;
        case Kind::Closed:
            masterAdsController->failedBanner = true;
            break;
        default:
            break;
    }
}

// Interstitials

void IronSouceManager::LoadInterstitial() {
    if (PrefInfo::IsUsingAd() && HasInternet()) Mediation().LoadInterstitial();
}

bool IronSouceManager::IsInterstitialReady() const {
    return Mediation().IsInterstitialReady();
}

// With ads turned off or nothing loaded, the rules get their answer, false, before this returns.
// When an ad is shown, the answer is true and comes later, from the Closed event.
bool IronSouceManager::ShowInterstitial() {
    if (!PrefInfo::IsUsingAd()) {
        masterAdsController->InterstitialCallback(false);
    } else if (IsInterstitialReady()) {
        // Set before the ad opens, so that an app-open ad is also refused during the ad break in
        // front of it.
        isAD = true;
        ShowInterstitialBehindAdBreak();
        AdEvents::Prepare(Type::Inter);
    } else {
        AdEvents::NoFill(Type::Inter);
        masterAdsController->InterstitialCallback(false);
        LoadInterstitial();
    }
    return false;
}

void IronSouceManager::OnInterstitialEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::Loaded:
            masterAdsController->currentLoadedInterstitialCtr = this;
            break;
        case Kind::LoadFailed:
            masterAdsController->InterstitialCallback(false);
            break;
        case Kind::Opened:
            SetGameSpeed(0);
            break;
        case Kind::ShowSucceeded:
            HideAdBreak();
            break;
        case Kind::ShowFailed:
            isTrackingEndInter = false;
            HideAdBreak();
            EndFullScreen();
            AdEvents::ShowFail(Type::Inter);
            break;
        case Kind::Closed:
            isTrackingEndInter = true;
            // The rules are answered before EndFullScreen, so their callback still runs with the
            // full-screen flag set.
            masterAdsController->InterstitialCallback(true);
            HideAdBreak();
            EndFullScreen();
            Invoke(kReloadDelaySeconds, [this] { LoadInterstitial(); });
            break;
        default:
            break;
    }
}

// Rewarded videos

void IronSouceManager::LoadRewardedVideo() {
    Log::Info("The mediation service keeps rewarded videos loaded by itself.");
}

bool IronSouceManager::IsRewardLoaded() const {
    return Mediation().IsRewardedVideoAvailable();
}

// True means that a video was requested, not that it was watched. The reward comes separately,
// through the Rewarded event.
bool IronSouceManager::ShowRewardedVideo() {
    if (!HasInternet()) return false;
    if (!IsRewardLoaded()) {
        MasterControl::Instance->ExplainIfOffline();
        masterAdsController->OnFail();
        AdEvents::NoFill(Type::Reward);
        return false;
    }
    isAD = true;
    Mediation().ShowRewardedVideo();
    AdEvents::Prepare(Type::Reward);
    return true;
}

void IronSouceManager::OnRewardedEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::AvailabilityChanged:
            masterAdsController->currentLoadedRewardCtr = this;
            break;
        case Kind::Opened:
            SetGameSpeed(0);
            break;
        // This only raises a flag; Update tells the rules. The reward therefore does not depend on
        // whether Rewarded or Closed arrives first.
        case Kind::Rewarded:
            OnRewarded();
            break;
        case Kind::ShowFailed:
            isTrackingEndReward = false;
            EndFullScreen();
            AdEvents::ShowFail(Type::Reward);
            break;
        case Kind::Closed:
            isTrackingEndReward = true;
            EndFullScreen();
            Invoke(kReloadDelaySeconds, [this] { LoadRewardedVideo(); });
            break;
        default:
            break;
    }
}

// Demand-only ads

void IronSouceManager::LoadDemandOnly(Format format) const {
    Mediation().LoadDemandOnly(format, InstanceId(format));
}

void IronSouceManager::ShowDemandOnly(Format format) const {
    Mediation().ShowDemandOnly(format, InstanceId(format));
}

void IronSouceManager::OnDemandOnlyEvent(const AdEvent& event) {
    if (event.kind == Kind::ShowFailed) Time::SetScale(1);
    if (event.format == Format::Rewarded) {
        // Closing a demand-only rewarded video restarts the interval from the current time.
        if (event.kind == Kind::Closed) Prefs::SetDate(AdKeys::kIntervalStart, Now());
        if (event.kind == Kind::LoadFailed) AdEvents::ShowFail(Type::Reward);
    } else if (event.kind == Kind::ShowFailed && event.error.code == kNothingToShowError) {
        Invoke(kReloadDelaySeconds, [this] { LoadInterstitial(); });
    }
}

// Native ads

void IronSouceManager::LoadNativeAd() {
    const std::string nativeAdID = testNativeAds ? kSampleNativeUnit : Service<ServiceSettings>().nativeUnit;
    const auto onAnswer = [this](const std::shared_ptr<NativeAd>& ad, const std::string& error) {
        ad ? OnNativeAdLoaded(ad) : Log::Info("Native ad failed to load: {}", error);
    };
    Service<MobileAds>().LoadNativeAd(nativeAdID, Deferred(this, onAnswer));
}

void IronSouceManager::OnNativeAdLoaded(const std::shared_ptr<NativeAd>& ad) {
    // This handler uses the component and is deferred for that reason. The ones below only log and
    // capture nothing, so they need no owner.
    ad->handlers.paid = Deferred(this, [this](const AdValue& value) { revenue.nativeValue = value; });
    ad->handlers.impression = [] { Log::Info("Native ad recorded an impression."); };
    ad->handlers.clicked = [] { Log::Info("Native ad clicked."); };
    ad->handlers.opened = [] { Log::Info("Native ad opening."); };
    nativeAds.push_back(ad);
    Log::Info("Native ad loaded {} {} count:{}", ad->headline, ad->responseId, nativeAds.size());
}

// Hands the newest ad over to the caller and removes it from the list: with A, B and C loaded, the
// caller gets C, and A and B remain. An empty list gives null, which the caller must check for.
std::shared_ptr<NativeAd> IronSouceManager::GetCurrentNativeAd() {
    Log::Info("GET NATIVE AD: {}", nativeAds.size());
    if (nativeAds.empty()) {
        AdEvents::NoFill(Type::NativeAd);
        return nullptr;
    }
    std::shared_ptr<NativeAd> newest = std::move(nativeAds.back());
    nativeAds.pop_back();
    Log::Info("+native>>>>> {}", newest->headline);
    return newest;
}

}  // namespace slurpkin
