#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AdRevenue.h"

namespace slurpkin {

/// What can happen to an ad of the mobile-ads service. Any handler may be left empty.
struct AdHandlers {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void(const AdValue&)> paid;
    /// The ad could not be shown, or the banner not be loaded.
    std::function<void(const std::string& reason)> failed;
    /// Banners only.
    std::function<void(const std::string& response)> loaded;
};

/// A loaded ad, or a banner. It raises no event after it has been destroyed.
class MobileAd {
public:
    virtual ~MobileAd() = default;

    AdHandlers handlers;
};

/// A full-screen ad for the moment the app comes to the front. It can be shown once.
class AppOpenAd : public MobileAd {
public:
    virtual void Show() = 0;
};

/// The pieces of an ad that the game lays out itself. Pictures are sprite keys; a piece that is lacking is empty.
class NativeAd : public MobileAd {
public:
    /// The game calls these when the ad comes into view, and when the player taps it.
    virtual void RecordImpression() = 0;
    virtual void PerformClick() = 0;

    std::string responseId;
    std::string headline;
    std::string body;
    std::string callToAction;
    std::string icon;
    std::string adChoicesLogo;
    std::vector<std::string> images;
};

/// A banner of standard size at the bottom of the screen. It leaves the screen when it is destroyed.
class BannerView : public MobileAd {
public:
    using Extras = std::map<std::string, std::string>;

    virtual void Load(const Extras& extras) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The service behind app-open ads, native ads and the collapsible banner. Callbacks and handlers run on the main
/// thread, never inside the call that asked.
class MobileAds {
public:
    enum class AppState { Background, Foreground };
    enum class Orientation { Portrait, Landscape };

    /// Gets the ad, or null and the reason.
    template <class Ad>
    using Loaded = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

    virtual ~MobileAds() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual void SetAppStateHandler(std::function<void(AppState)> handler) = 0;
    virtual void LoadAppOpenAd(const std::string& unitId, Orientation orientation, Loaded<AppOpenAd> done) = 0;
    virtual void LoadNativeAd(const std::string& unitId, Loaded<NativeAd> done) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;
};

}  // namespace slurpkin
