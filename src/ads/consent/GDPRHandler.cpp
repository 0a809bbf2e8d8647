/*
 * Settles the player's consent before the ads are started. If the stored consent string already
 * counts as consent, the ads start at once; otherwise the consent state is reset, updated and a
 * form is shown if required. Each outcome, errors included, ends in the same method, which passes
 * the answer to the mediation and then starts the ads. A refusal therefore changes the answer
 * passed on, not whether the ads start.
 */
#include "ads/consent/GDPRHandler.h"

#include "ads/rules/MasterAdsController.h"
#include "core/saved/PlayerPrefsNative.h"
#include "core/services/MasterControl.h"
#include "engine/scene/Schema.h"
#include "platform/AdMediation.h"
#include "platform/Consent.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace slurpkin {
namespace {

constexpr std::string_view kNoConsent = "NO";
/// The mediation service's number in the string's list of partners.
constexpr std::string_view kMediationPartner = "2878";
/// A string of this length holds its version and no partner.
constexpr std::size_t kLongestRefusal = 3;

}  // namespace

SLURPKIN_COMPONENT(GDPRHandler);

// Devices other than the two mobile kinds count as consenting, so they are not asked. A missing
// string reads as "NO", which is two characters long and gives false. Any string of four or more
// characters gives true, even without the partner's number: "1~" is a refusal, "1~61" is not.
bool GDPRHandler::isCMPConsent() {
    const Device::Kind device = Service<Device>().GetKind();
    if (device == Device::Kind::Other) return true;
    const std::string value = device == Device::Kind::Android
                                  ? PlayerPrefsNative::GetString(Consent::kAdditionalConsentKey, kNoConsent)
                                  : Prefs::GetString(Consent::kAdditionalConsentKey, kNoConsent);
    // Only the length is logged, not the player's choices.
    Log::Error("CMPString: ({} characters)", value.size());
    return value.find(kMediationPartner) != std::string::npos || value.size() > kLongestRefusal;
}

void GDPRHandler::Awake() {
    if (Instance) return;
    Instance = this;
    Object().KeepAcrossScenes();
}

void GDPRHandler::Start() {
    // Awake may have turned this instance away, and a second one must not run the consent flow
    // again.
    if (Instance == this) StartRoutine(SettleConsent());
}

Task<> GDPRHandler::SettleConsent() {
    Log::Info("Consent: Start");
    // InitLoadAds uses MasterControl's instance without checking it, so the flow has to wait until
    // it exists.
    co_await WaitUntil([] { return static_cast<bool>(MasterControl::Instance); });
    isCMPConsent() ? InitLoadAds(true) : ResetCMP_Admod();
}

void GDPRHandler::ResetCMP_Admod() {
    Service<Consent>().Reset();
    Log::Info("Consent: request");
    Service<Consent>().RequestUpdate(/*underAgeOfConsent=*/false, [self = Ref(this)](const auto& error) {
        if (self) self->OnConsentInfoUpdated(error);
    });
}

void GDPRHandler::OnConsentInfoUpdated(const std::optional<std::string>& consentError) {
    if (consentError) {
        // Without an update, the stored string decides.
        InitLoadAds(isCMPConsent());
        Log::Error("Consent: {}", *consentError);
        return;
    }
    Service<Consent>().LoadAndShowFormIfRequired([self = Ref(this)](const auto& error) {
        if (self) self->OnFormDismissed(error);
    });
}

void GDPRHandler::OnFormDismissed(const std::optional<std::string>& formError) const {
    if (formError) {
        InitLoadAds(isCMPConsent());
        Log::Error("Consent: Error {}", *formError);
        return;
    }
    Log::Info("Consent: No error");
    // Both must agree: the consent service allows requests and the stored string counts as
    // consent.
    InitLoadAds(Service<Consent>().CanRequestAds() && isCMPConsent());
}

void GDPRHandler::InitLoadAds(bool isConsent) const {
    Log::Info("Consent: CMPConsent: {}", isCMPConsent());
    // Consent is set before Init, so the mediation knows the answer by the time the ads start.
    Service<AdMediation>().SetConsent(isConsent);
    MasterControl::Instance->adsController->Init();
}

void GDPRHandler::CheckReloadCMP() {
    // The catch covers what is thrown during this call, not what a consent callback throws later.
    try {
        Log::Info("Consent: Reload =>>> CanRequestAds {} isCMP: {}", Service<Consent>().CanRequestAds(),
                  isCMPConsent());
        if (!isCMPConsent()) ResetCMP_Admod();
    } catch (const std::exception& error) {
        Log::Error("Check failed CMP: {}", error.what());
    }
}

}  // namespace slurpkin
