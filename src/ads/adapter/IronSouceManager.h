#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ads/adapter/AdRevenueReports.h"
#include "ads/rules/IAdsController.h"
#include "engine/scene/Component.h"
#include "platform/AdMediation.h"

namespace slurpkin {

class AppOpenAds;
class CollapsibleBanner;

/// The game's ad adapter. Interstitials, rewarded videos and the standard banner come from the mediation service;
/// app-open ads, native ads and the collapsible banner from the mobile-ads service. It turns their events into the
/// rules' markers and answers, stops game time and sound while a mediated ad fills the screen, and counts the launches.
class IronSouceManager final : public Component, public IAdsController, private AdMediation::Listener {
public:
    static inline Ref<IronSouceManager> Instance;
    static void Describe(Schema<IronSouceManager>& schema);
    static bool HasInternet();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void Init(MasterAdsController& ctr, std::function<void()> ready) override;
    void SetNext(IAdsController& ctr) override { next = &ctr; }

    void LoadBanner() override;
    void ReloadBanner() override {}
    bool ShowBanner() override;
    void HideBanner() override;
    /// The main screens call this as they open.
    void ReLoadCollapBanner();

    void LoadInterstitial() override;
    /// Always false: the outcome goes to the rules' `InterstitialCallback`.
    bool ShowInterstitial() override;
    void LoadInterstitialEvents() override {}
    bool IsInterstitialReady() const override;

    void LoadRewardedVideo() override;
    bool ShowRewardedVideo() override;
    void OnRewarded() override { isOnReward = true; }
    bool IsRewardLoaded() const;

    void LoadNativeAd() override;
    std::shared_ptr<NativeAd> GetCurrentNativeAd() override;
    bool IsNativeAvailable() const override { return !nativeAds.empty(); }

    // One network's ads, outside the mediation.
    void LoadDemandOnly(AdMediation::Format format) const;
    void ShowDemandOnly(AdMediation::Format format) const;

    Ref<MasterAdsController> masterAdsController;
    Ref<AppOpenAds> appOpenAds;
    Ref<CollapsibleBanner> collapsibleBanner;
    IAdsController* next = nullptr;
    AdRevenueReports revenue;
    /// This launch's number, from 1.
    int quitTime = 0;
    /// An interstitial or a rewarded video is on its way or showing.
    bool isAD = false;

private:
    using AdEvent = AdMediation::Event;

    void OnInitializationComplete() override;
    void OnAdEvent(const AdEvent& event) override;
    void OnImpression(const ImpressionData* data) override;
    void OnBannerEvent(const AdEvent& event);
    void OnInterstitialEvent(const AdEvent& event);
    void OnRewardedEvent(const AdEvent& event);
    void OnDemandOnlyEvent(const AdEvent& event);
    void OnNativeAdLoaded(const std::shared_ptr<NativeAd>& ad);

    Task<> ChooseBannerOnceConfigured();
    void EndFullScreen();

    bool testNativeAds = false;

    std::function<void()> callback;
    /// The newest is last.
    std::vector<std::shared_ptr<NativeAd>> nativeAds;
    Routine bannerChoice;
    // What the next update has to report: that an ad has ended, and whether it was shown.
    std::optional<bool> isTrackingEndInter;
    std::optional<bool> isTrackingEndReward;
    bool isOnReward = false;
};

}  // namespace slurpkin
