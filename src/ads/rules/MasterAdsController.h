#pragma once

#include <memory>
#include <vector>

#include "ads/rules/AdRuleTables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace slurpkin {

class IAdsController;
class MasterControl;
class NativeAd;
class Panel;

/// The ad rules: decides whether an ad may be shown, and hands the allowed ones to an adapter that has one ready.
/// Requests only set flags, which the next update acts on. The adapters are this object's children and live as long
/// as it does.
class MasterAdsController final : public Component {
public:
    using OnNativeAdRefresh = Event<>;

    void Update() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focused) override;

    /// Builds and starts the chain of adapters, once.
    void Init();
    void OnInitComnpleted() { isInit = true; }
    void LoadRule();

    /// Whether it was queued. A request that is not `isNormal` comes from an item list or a room switch, and goes by
    /// its own rule instead of the interval. The panel, if any, is told when the ad is over.
    bool ShowInterstitial(Panel* panel, bool isNormal, bool useLevel);
    bool isAllowShowInter(bool overwrite, bool isNormal, bool useLevel) const;
    void InterstitialCallback(bool shown);
    void StopShowInter() { showInterstitial = false; }
    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ResetCountGame() { countGame = 0; }

    void ShowRewardedVideo();
    void LoadRewardedVideo();
    /// Puts the next interstitial off, for a player who has just chosen to watch a video.
    void SetRewardUser();
    void OnRewarded();
    void OnFail();

    /// The banner comes four seconds later.
    bool ShowBanner();
    void HideBanner();
    void LoadBanner();
    void ReLoadBanner();

    // Whether launch number `time` may show an app-open ad: at its start, and on a return from the background.
    bool isAllowFirstOpen(int time) const;
    bool isAllowTabOpen(int time) const;

    bool IsNativeAdAvailable() const;
    std::shared_ptr<NativeAd> GetNativeAd();
    void LoadNativeAd();
    void ReloadAllNativeAdBanner();
    void RemoveAd() { ReloadAllNativeAdBanner(); }

    Ref<MasterControl> masterControl;
    AdRuleTables tables;
    /// Level starts, picks and tab clicks since the last interstitial. Features add to it.
    int countGame = 0;
    /// The remote step has ended, whatever came of it.
    bool isLoadedFirebase = false;
    OnNativeAdRefresh onNativeAdRefresh;

    // The markers: an adapter sets one to itself when it has such an ad.
    IAdsController* currentLoadedBannerCtr = nullptr;
    IAdsController* currentLoadedInterstitialCtr = nullptr;
    IAdsController* currentLoadedRewardCtr = nullptr;
    bool failedBanner = false;

private:
    bool ServesAds() const;
    bool PassesCommonRule(bool intervalIsOver, bool useLevel) const;
    bool HasCountedMoreThan(int games) const;
    bool PassesItemListRule() const;

    void StartStep();
    void AfterAdStep();
    void BannerStep();
    void InterstitialStep();
    void RewardStep();

    std::vector<IAdsController*> adsControllers;
    bool isInited = false;
    /// An adapter has reported itself ready, and the start step is due.
    bool isInit = false;

    bool showBanner = false;
    bool showInterstitial = false;
    bool showReward = false;
    float bannerAdWaitTime = 0;
    float rewardedAdWaitTime = 0;

    /// A video was started since the last interstitial.
    bool isReward = false;
    Ref<Panel> currentPanel;
    bool canShow = false;
    // The reset that is due after an interstitial was shown, or could not be.
    bool chk = false;
    bool chk2 = false;
};

}  // namespace slurpkin
