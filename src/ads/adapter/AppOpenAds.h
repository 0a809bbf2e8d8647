#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "platform/DateTime.h"
#include "platform/MobileAds.h"

namespace slurpkin {

class IronSouceManager;

/// The adapter's app-open ads: keeps one loaded, and shows it at a launch or a return to the game when the rules allow.
class AppOpenAds final : public Component {
public:
    static void Describe(Schema<AppOpenAds>& schema);

    void LateUpdate() override;

    void LoadOpenAppAds();
    void OnAppStateChanged(MobileAds::AppState state);
    void DoShowOpenAd();
    bool ShowOpenAppAds();
    void ChangeValueShow() { canShowOpenAds = true; }
    void DisableValueShow() { canShowOpenAds = false; }

    bool failedLoadOpenAd = false;

private:
    bool IsAvailable() const;
    void ListenToAd();
    void OnOpened();
    void OnClosed();
    void OnFailedToShow(const std::string& reason);

    Ref<IronSouceManager> adapter;
    bool testOpenAds = false;

    std::shared_ptr<AppOpenAd> ad;
    DateTime loadTime;
    bool canShowOpenAds = true;
    bool isShowingAd = false;
    /// The launch's own check is still due.
    bool isStart = true;
};

}  // namespace slurpkin
