#pragma once

#include <string>

#include "platform/AdRevenue.h"

namespace slurpkin {

struct AdError {
    int code = 0;
    std::string description;
};

/// The service behind interstitials, rewarded videos and the standard banner. Every outcome is an event for the
/// listener, raised on the main thread and never inside the call that asked for it.
class AdMediation {
public:
    enum class Format { Banner, Interstitial, Rewarded };

    enum class EventKind {
        Loaded,
        LoadFailed,
        /// Rewarded videos only: the service keeps them loaded by itself.
        AvailabilityChanged,
        /// A full-screen ad is up. For the banner: a click on it has presented a screen.
        Opened,
        ShowSucceeded,
        ShowFailed,
        Started,
        Ended,
        Rewarded,
        Clicked,
        LeftApplication,
        /// For the banner: the screen that it presented was dismissed.
        Closed,
    };

    struct Event {
        Format format = Format::Banner;
        EventKind kind = EventKind::Loaded;
        /// Of `LoadFailed` and `ShowFailed`.
        AdError error;
        /// Of `Rewarded`.
        std::string rewardName;
        int rewardAmount = 0;
        /// The ad was asked for by its instance id.
        bool demandOnly = false;
    };

    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void OnInitializationComplete() = 0;
        virtual void OnAdEvent(const Event& event) = 0;
        /// `data` is null when the network gave no details.
        virtual void OnImpression(const ImpressionData* data) = 0;
    };

    virtual ~AdMediation() = default;

    /// Null stops the events; a listener must do that before it goes.
    virtual void SetListener(Listener* listener) = 0;
    virtual void InitializeAdQuality(const std::string& appKey) = 0;
    virtual void EnableClientSideCallbacks() = 0;
    /// Writes to the log whether the service is set up properly.
    virtual void ValidateIntegration() = 0;
    virtual void Initialize(const std::string& appKey) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetPaused(bool paused) = 0;

    /// The standard banner, at the bottom of the screen. Once loaded it is seen, unless it has been hidden.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    /// Ads of one network instance, outside the mediation.
    virtual void LoadDemandOnly(Format format, const std::string& instanceId) = 0;
    virtual void ShowDemandOnly(Format format, const std::string& instanceId) = 0;
};

}  // namespace slurpkin
