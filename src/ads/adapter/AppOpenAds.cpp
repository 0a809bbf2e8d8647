/*
 * Keeps one app-open ad loaded and shows it at launch or when the game returns to the foreground.
 * The first chance comes from the frame loop, which waits for the ad and the game's controllers;
 * later ones come from app state changes. Both ask the rules first and end in the same show
 * method. The ad's handlers then drive the rest: once an ad has closed or failed to show, it is
 * dropped and the next one is requested.
 */
#include "ads/adapter/AppOpenAds.h"

#include "ads/adapter/AdEvents.h"
#include "ads/adapter/Deferred.h"
#include "ads/adapter/IronSouceManager.h"
#include "ads/rules/AdKeys.h"
#include "ads/rules/MasterAdsController.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/MasterControl.h"
#include "core/session/Controller.h"
#include "core/session/GameController.h"
#include "engine/scene/Schema.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ServiceSettings.h"

namespace slurpkin {
namespace {

constexpr const char* kSampleUnit = "sample/app-open";
constexpr double kShelfLifeHours = 4;

void HideCover() {
    if (Controller::Instance) Controller::Instance->HideAdOpen();
}

}  // namespace

SLURPKIN_COMPONENT(AppOpenAds);

void AppOpenAds::Describe(Schema<AppOpenAds>& schema) {
    schema.Field("adapter", &AppOpenAds::adapter);
    schema.Field("testOpenAds", &AppOpenAds::testOpenAds);
}

void AppOpenAds::LateUpdate() {
    // The launch check stays pending frame after frame until the ad has arrived and both
    // controllers exist. It then runs once, whatever the rules answer.
    if (!isStart || !ad || !Controller::Instance || !GameController::Instance) return;
    isStart = false;
    if (adapter->masterAdsController->isAllowFirstOpen(adapter->quitTime)) ShowOpenAppAds();
}

void AppOpenAds::LoadOpenAppAds() {
    const std::string openAdsID = testOpenAds ? kSampleUnit : Service<ServiceSettings>().appOpenUnit;
    const auto onAnswer = [this](const std::shared_ptr<AppOpenAd>& loaded, const std::string& error) {
        if (loaded) {
            ad = loaded;
            loadTime = UtcNow();
        } else {
            failedLoadOpenAd = true;
            // A failed load also ends the launch check. Otherwise OnAppStateChanged would go on
            // ignoring returns to the foreground.
            isStart = false;
            Log::Info("Failed to load the ad. (reason: {0})", error);
        }
    };
    Service<MobileAds>().LoadAppOpenAd(openAdsID, MobileAds::Orientation::Portrait, Deferred(this, onAnswer));
}

void AppOpenAds::OnAppStateChanged(MobileAds::AppState state) {
    const bool foreground = state == MobileAds::AppState::Foreground;
    Log::Info("App State is {}", foreground ? "Foreground" : "Background");
    // While the launch check is pending, LateUpdate has the decision, so a foreground event must
    // not show the ad as well.
    if (foreground && !isStart) DoShowOpenAd();
}

void AppOpenAds::DoShowOpenAd() {
    if (adapter->masterAdsController->isAllowTabOpen(adapter->quitTime)) {
        ShowOpenAppAds();
    } else {
        Log::Info("Not allow Open Ad Tab");
    }
}

bool AppOpenAds::IsAvailable() const {
    // An ad loaded at 10:00 can still be shown at 13:59 but not at 14:00, because the comparison
    // is strict.
    return canShowOpenAds && ad && (UtcNow() - loadTime).TotalHours() < kShelfLifeHours;
}

bool AppOpenAds::ShowOpenAppAds() {
    // An interstitial or rewarded video that is pending or showing takes precedence, so two
    // full-screen ads do not overlap.
    if (adapter->isAD) return false;
    Log::Info("Trying to open App");
    if (MasterControl::IsUnlockAll()) return false;
    if (!PrefInfo::IsUsingAd()) return true;

    if (IsAvailable() && !isShowingAd) {
        ListenToAd();
        // The callback holds its own reference to the ad, so the ad outlives a reset of the member
        // while the cover is coming up.
        Controller::Instance->ShowAdOpen([shown = ad] { shown->Show(); });
        Prefs::SetDate(AdKeys::kLastOpenAd, Now());
        Log::Info("Show app open ads!!!");
        AdEvents::Prepare(AdEvents::Type::OpenAd);
        return true;
    }
    if (!ad) {
        Log::Info("Reload Openads");
        LoadOpenAppAds();
        AdEvents::NoFill(AdEvents::Type::OpenAd);
    }
    return false;
}

void AppOpenAds::ListenToAd() {
    AdHandlers& handlers = ad->handlers;
    handlers.opened = Deferred(this, [this] { OnOpened(); });
    handlers.closed = Deferred(this, [this] { OnClosed(); });
    handlers.impression = Deferred(this, [] { Log::Info("Recorded an app open ad's impression"); });
    handlers.clicked = Deferred(this, [] { Log::Info("App open ad clicked"); });
    handlers.paid = Deferred(this, [this](const AdValue& value) {
        Log::Info("Received paid event. (currency: {0}, value: {1}", value.currencyCode, value.micros);
        adapter->revenue.appOpenValue = value;
    });
    // The cover goes at once, even if this component no longer exists. Only the part that touches
    // the component waits for the next frame.
    handlers.failed = [later = Deferred(this, [this](const std::string& reason) { OnFailedToShow(reason); })](
                          const std::string& reason) {
        HideCover();
        later(reason);
    };
}

void AppOpenAds::OnOpened() {
    Log::Info("Displayed app open ad");
    isShowingAd = true;
    Prefs::SetDate(AdKeys::kLastOpenAd, Now());
    FireBaseManager::LogEvent("OpenAd");
}

void AppOpenAds::OnClosed() {
    // Deferred runs this a frame after the event, so releasing the ad here does not destroy it
    // inside its own callback.
    ad = nullptr;
    HideCover();
    isShowingAd = false;
    Log::Info("Closed app open ad");
    Prefs::SetDate(AdKeys::kLastOpenAd, Now());
    LoadOpenAppAds();
}

void AppOpenAds::OnFailedToShow(const std::string& reason) {
    Log::Info("Failed to present the ad (reason: {0})", reason);
    isStart = false;
    ad = nullptr;
    LoadOpenAppAds();
    AdEvents::ShowFail(AdEvents::Type::OpenAd);
}

}  // namespace slurpkin
