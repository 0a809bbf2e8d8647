#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace slurpkin {

class BannerView;
class IronSouceManager;

/// The adapter's collapsible banner. When the remote values ask for it, it takes the standard banner's place and is
/// replaced by a fresh one every few screens.
class CollapsibleBanner final : public Component {
public:
    static void Describe(Schema<CollapsibleBanner>& schema);
    /// The screens that open between two reloads; 0 when there is to be no collapsible banner.
    static int ScreensPerReload();

    bool Exists() const { return bannerView != nullptr; }
    void OnScreenOpened();
    void LoadCollapsibleBanner();
    void ShowCollapsibleBanner() const;
    void HideCollapsibleBanner() const;
    void DestroyBannerAd();

private:
    void CreateView();

    Ref<IronSouceManager> adapter;
    bool testCollapBanner = false;

    std::shared_ptr<BannerView> bannerView;
    int totalPlay = 0;
};

}  // namespace slurpkin
