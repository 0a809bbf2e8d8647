#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/services/AdsState.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class LocalNotificationManager;
class MasterAdsController;
class NativeAd;
class Panel;

/// The service hub, which outlives every scene. Features reach the ads and the network through it: it forwards their
/// requests to the ad rules, hands a video's outcome back to whoever asked, and checks the internet connection.
class MasterControl final : public Component {
public:
    using Callback = std::function<void(bool)>;

    static inline Ref<MasterControl> Instance;
    static void Describe(Schema<MasterControl>& schema);
    /// False while there is no hub.
    static bool IsUnlockAll() { return Instance && Instance->adsState == AdsState::UnlockAll; }
    /// In the `UnlockAll` mode, fills the saved coins and hints.
    static void GrantDeveloperBalances();

    void Start() override;
    void OnEnable() override;
    void OnApplicationFocus(bool focused) override;
    void Init();

    /// Only what the device says; `CheckInternet` finds out.
    bool HasInternet() const;
    /// Tries reachability, a ping and then web sites, and answers after two seconds at the earliest.
    void CheckInternet(Callback action, bool useWaitingUI = false);
    /// Checks, and opens the no-internet dialog when not even the ping answers.
    void ExplainIfOffline();

    /// The callback gets true for a watched video and false when there is none to show. Offline, or when the video is
    /// closed early, it gets no answer. A new request replaces it. Most callers want `GrantAfterVideo`.
    void ShowRewardedAd(Callback callback);
    void OnRewardedAd();
    void OnFail();

    /// Whether the ad rules have queued one.
    bool ShowInterstitialAd(Panel* panel, bool isCommon, bool useLevel);
    void ShowBanner();
    void HideBanner();
    void ShowBGBanner() { RequestBannerBackdrop(true); }
    void HideBGBanner() { RequestBannerBackdrop(false); }
    std::shared_ptr<NativeAd> GetNativeAd();
    bool IsNativeAdAvailable() const;
    bool allowOpenAd() const { return isAllowShowOpenAd; }
    void SetAllowOpenAd(bool allow) { isAllowShowOpenAd = allow; }

    void OpenURL(const std::string& link) const;
    bool CheckAppInstallation(const std::string& bundleId) const;
    void ToStore() const {}
    void CaculateSizeScreen();
    /// The device ran short of memory: the data that nothing holds is let go.
    static void OnLowMemory();

    Ref<MasterAdsController> adsController;
    Ref<LocalNotificationManager> notificationManager;
    AdsState adsState = AdsState::AdsProduction;
    /// Whether the last check's ping was answered.
    bool isConnected = false;
    /// The screen in world units: -width, -height, width, height.
    std::array<float, 4> points{};

private:
    Task<> DelayInit();
    Task<> DoFindBestHost();
    Task<> DoCheckInternet(Callback action, bool useWaitingUI);
    Task<bool> PingBestHost(bool useWaitingUI);
    Task<bool> checkInternetConnection(bool useWaitingUI);
    void RequestBannerBackdrop(bool shown);

    std::string bestHost;
    Callback rewardCallBack;
    Routine backdropRequest;
    bool isInit = false;
    bool isAllowShowOpenAd = true;
};

}  // namespace slurpkin
