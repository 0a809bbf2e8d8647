#pragma once

#include <functional>
#include <memory>

namespace slurpkin {

class MasterAdsController;
class NativeAd;

/// An adapter between the ad rules and ad networks. It reports back by setting the rules' markers and by calling their
/// `InterstitialCallback`, `OnRewarded` and `OnFail`.
class IAdsController {
public:
    virtual ~IAdsController() = default;

    /// Calls `callback` when it is ready, perhaps more than once.
    virtual void Init(MasterAdsController& ctr, std::function<void()> callback) = 0;

    virtual void LoadBanner() = 0;
    virtual void ReloadBanner() = 0;
    virtual bool ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool ShowInterstitial() = 0;
    virtual void LoadInterstitialEvents() = 0;
    virtual bool IsInterstitialReady() const = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool ShowRewardedVideo() = 0;
    virtual void OnRewarded() = 0;

    virtual void LoadNativeAd() = 0;
    /// Hands the ad over; null when there is none.
    virtual std::shared_ptr<NativeAd> GetCurrentNativeAd() = 0;
    virtual bool IsNativeAvailable() const = 0;

    virtual void SetNext(IAdsController& ctr) = 0;
};

}  // namespace slurpkin
