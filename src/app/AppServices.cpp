/*
 * Builds the remote config, preferences, ad, consent and share services on top of what Outside
 * brings in, and provides each under its interface. All of it happens while Wiring is constructed,
 * member by member from top to bottom. Each built-in service therefore stands above the Provided
 * that refers to it, and is destroyed after it. Outside holds only references, so what they name
 * must outlive AppServices.
 */
#include "app/AppServices.h"

#include "platform/builtin/JsonRemoteConfig.h"
#include "platform/builtin/SharedPreferences.h"
#include "platform/builtin/ads/HouseConsent.h"
#include "platform/builtin/ads/HouseMediation.h"
#include "platform/builtin/ads/HouseMobileAds.h"
#include "platform/builtin/share/HouseShareSheet.h"

namespace slurpkin {

struct AppServices::Wiring {
    Outside outside;
    Provided<ServiceSettings> settings{outside.settings};
    Provided<Clock> clock{outside.clock};
    Provided<Preferences> preferences{outside.preferences};
    Provided<Network> network{outside.network};
    Provided<Analytics> analytics{outside.analytics};
    Provided<Attribution> attribution{outside.attribution};
    Provided<Reminders> reminders{outside.reminders};
    Provided<Device> device{outside.device};
    Provided<Vibrator> vibrator{outside.vibrator};

    JsonRemoteConfig jsonRemoteConfig{outside.remoteSource};
    Provided<RemoteConfig> remoteConfig{jsonRemoteConfig};
    SharedPreferences sharedPreferences;
    Provided<NativePreferences> nativePreferences{sharedPreferences};

    HouseMediation houseMediation{outside.ads};
    Provided<AdMediation> mediation{houseMediation};
    HouseMobileAds houseMobileAds{outside.ads};
    Provided<MobileAds> mobileAds{houseMobileAds};
    HouseConsent houseConsent{outside.ads};
    Provided<Consent> consent{houseConsent};

    HouseShareSheet houseShareSheet{outside.ads, outside.pictures};
    Provided<ShareSheet> shareSheet{houseShareSheet};
};

AppServices::AppServices(const Outside& outside) : wiring(std::make_unique<Wiring>(outside)) {}
// Defined here and not in the header, because unique_ptr can delete a Wiring only where that
// struct is complete.
AppServices::~AppServices() = default;

}  // namespace slurpkin
