#pragma once

#include "platform/MobileAds.h"
#include "platform/builtin/ads/AdScript.h"

namespace slurpkin {

/// App-open ads, native ads and collapsible banners, all from the house. A tap on one opens its promotion full-screen.
class HouseMobileAds final : public MobileAds {
public:
    explicit HouseMobileAds(const AdScript& script) : script(script) {}

    void Initialize(std::function<void()> done) override;
    void SetAppStateHandler(std::function<void(AppState)> handler) override;
    void LoadAppOpenAd(const std::string& unitId, Orientation orientation, Loaded<AppOpenAd> done) override;
    void LoadNativeAd(const std::string& unitId, Loaded<NativeAd> done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId) override;

private:
    const AdScript& script;
};

}  // namespace slurpkin
