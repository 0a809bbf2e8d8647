/*
 * Decides whether the promotion may open, and freezes the game while it is up. SetUp turns the
 * music down, stops game time and hides the coin displays, and Close puts time and volume back, so
 * the two have to run in pairs. Closing also counts like an interstitial for the ad rules, since
 * it restarts their interval and their game count.
 */
#include "ads/panels/AdInterPanel.h"

#include "ads/rules/AdKeys.h"
#include "ads/rules/MasterAdsController.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/MasterControl.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "platform/ServiceSettings.h"

namespace slurpkin {
namespace {

constexpr double kRestMinutes = 3;
constexpr int kSeasonedLevels = 50;
constexpr float kQuietVolume = 0.1f;

}  // namespace

SLURPKIN_COMPONENT(AdInterPanel);

void AdInterPanel::Describe(Schema<AdInterPanel>& schema) {
    schema.Base<Panel>();
    schema.Action("SetUp", &AdInterPanel::SetUp);
    schema.Action("OpenURL", &AdInterPanel::OpenURL);
}

void AdInterPanel::PostInit() {
    Instance = this;
    // Set three minutes ahead, and SetUp wants more than three minutes after it, so the first
    // promotion can come only six minutes after this call.
    lastTime = Now().AddMinutes(kRestMinutes);
}

bool AdInterPanel::SetUp() {
    if (MasterControl::Instance->CheckAppInstallation(Service<ServiceSettings>().promotedGame) ||
        (Now() - lastTime).TotalMinutes() <= kRestMinutes ||
        PrefInfo::GetTotalUnlockedLevel(GameMode::Mode0) < kSeasonedLevels) {
        // A refusal leaves lastTime alone, so a later call succeeds as soon as the conditions
        // hold.
        return false;
    }
    lastTime = Now();
    FireBaseManager::LogEvent("OFFLINE_AD_SHOW");
    Show();
    current = SoundManager::Instance->ChangeVolumn(kQuietVolume);
    Time::SetScale(0);
    CoinManager::Instance->Hide(CoinManager::kAll);
    return true;
}

void AdInterPanel::Close() {
    Time::SetScale(1);
    Prefs::SetDate(AdKeys::kIntervalStart, Now());
    SoundManager::Instance->ChangeVolumn(current);
    MasterControl::Instance->adsController->ResetCountGame();
    CoinManager::Instance->Show(0);
    Hide();
}

void AdInterPanel::OpenURL() const {
    const ServiceSettings& settings = Service<ServiceSettings>();
    MasterControl::Instance->OpenURL(settings.StorePage(settings.promotedGame));
    FireBaseManager::LogEvent("OFFLINE_AD_CLICK");
}

}  // namespace slurpkin
