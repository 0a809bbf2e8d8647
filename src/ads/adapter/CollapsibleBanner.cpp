/*
 * Counts the screens that open and swaps in a fresh collapsible banner each time the count reaches
 * the stored setting. With a setting of 0 it leaves the place to the mediation's standard banner.
 * A view is created on demand with its handlers attached, and those handlers decide which banner
 * is seen: a loaded one hides the standard banner, a failed one has the adapter load the standard
 * banner.
 */
#include "ads/adapter/CollapsibleBanner.h"

#include "ads/adapter/IronSouceManager.h"
#include "core/saved/PrefInfo.h"
#include "engine/scene/Schema.h"
#include "platform/Log.h"
#include "platform/MobileAds.h"
#include "platform/Preferences.h"
#include "platform/ServiceSettings.h"

namespace slurpkin {
namespace {

constexpr const char* kSampleUnit = "sample/collapsible";

}  // namespace

SLURPKIN_COMPONENT(CollapsibleBanner);

void CollapsibleBanner::Describe(Schema<CollapsibleBanner>& schema) {
    schema.Field("adapter", &CollapsibleBanner::adapter);
    schema.Field("testCollapBanner", &CollapsibleBanner::testCollapBanner);
}

int CollapsibleBanner::ScreensPerReload() {
    return Prefs::GetInt("CollapBanner");
}

void CollapsibleBanner::OnScreenOpened() {
    if (ScreensPerReload() == 0) {
        Service<AdMediation>().DisplayBanner();
        return;
    }
    if (!IronSouceManager::HasInternet() || !PrefInfo::IsUsingAd()) return;

    Service<AdMediation>().HideBanner();
    ++totalPlay;
    Log::Info("totalplay {}  remote collap{}", totalPlay, ScreensPerReload());
    // With a setting of 3, the first two screens stop here. The third sets the count back to 0 and
    // reloads the banner.
    if (totalPlay != ScreensPerReload()) return;
    totalPlay = 0;
    Log::Info("reload collap banner");
    // The old view must go first, since LoadCollapsibleBanner creates a view only when there is
    // none and would otherwise load into the old one.
    DestroyBannerAd();
    LoadCollapsibleBanner();
}

void CollapsibleBanner::LoadCollapsibleBanner() {
    if (!bannerView) CreateView();
    Log::Info("Loading collap banner ad.");
    bannerView->Load({{"collapsible", "bottom"}});
}

void CollapsibleBanner::CreateView() {
    Log::Info("Creating banner view.");
    const std::string collapsibleID = testCollapBanner ? kSampleUnit : Service<ServiceSettings>().collapsibleUnit;
    bannerView = Service<MobileAds>().CreateBanner(collapsibleID);

    // Only this component holds the view, so the handlers cannot outlive it.
    AdHandlers& handlers = bannerView->handlers;
    handlers.loaded = [this](const std::string& response) {
        Log::Info("Collapsible banner loaded: {}", response);
        Service<AdMediation>().HideBanner();
        ShowCollapsibleBanner();
    };
    // The standard banner is the fallback, so the adapter is asked to load it.
    handlers.failed = [this](const std::string& reason) {
        Log::Error("Collapsible banner failed to load: {}", reason);
        adapter->LoadBanner();
    };
    handlers.paid = AdRevenueReports::ReportCollapsibleBanner;
    handlers.impression = [] { Log::Info("Collapsible banner recorded an impression."); };
    handlers.clicked = [] { Log::Info("Collapsible banner clicked."); };
    handlers.opened = [] { Log::Info("Collapsible banner opened its full-screen content."); };
    handlers.closed = [] { Log::Info("Collapsible banner closed its full-screen content."); };
    Log::Info("Banner view created.");
}

void CollapsibleBanner::ShowCollapsibleBanner() const {
    if (bannerView) bannerView->Show();
}

void CollapsibleBanner::HideCollapsibleBanner() const {
    if (!bannerView) return;
    Log::Error("Hiding collap banner view.");
    bannerView->Hide();
}

// Dropping the last reference releases the view together with its handlers. Exists() is false from
// here until the next load creates a new view.
void CollapsibleBanner::DestroyBannerAd() {
    if (!bannerView) return;
    Log::Error("Destroying collap banner view.");
    bannerView = nullptr;
}

}  // namespace slurpkin
