/*
 * Answers consent requests from the script or from a form, and keeps the answer in the
 * preferences, where it outlasts this object. The form is asked only while no answer is stored;
 * Reset deletes the answer so that it is asked again.
 */
#include "platform/builtin/ads/HouseConsent.h"

#include "platform/Preferences.h"
#include "platform/builtin/ads/ConsentForm.h"
#include "platform/builtin/ads/HouseAdStage.h"

namespace slurpkin {
namespace {

using Outcome = AdScript::ConsentOutcome;

// The string's version, then the partners that may personalise.
constexpr std::string_view kAccepted = "1~2878";
constexpr std::string_view kDeclined = "1~";

}  // namespace

void HouseConsent::Reset() {
    Prefs::DeleteKey(kAdditionalConsentKey);
}

bool HouseConsent::CanRequestAds() const {
    // The key alone counts, not its value, so a player who declined is not asked again.
    return Prefs::HasKey(kAdditionalConsentKey);
}

void HouseConsent::RequestUpdate(bool /*underAgeOfConsent*/, Done done) {
    AnswerLater([done = std::move(done)] { done(std::nullopt); });
}

Task<> HouseConsent::RunForm(Done done) const {
    co_await NextFrame();
    // An error stores nothing, so a later call can still ask.
    if (script.consent == Outcome::Error) {
        done("The consent form could not be loaded");
        co_return;
    }
    if (!CanRequestAds()) {
        bool accepted = script.consent == Outcome::Accept;
        if (script.consent == Outcome::Manual) {
            accepted = co_await Instantiate({"ads/house/ConsentForm"}, &HouseAdStage::Get().Object())
                           .Require<ConsentForm>()
                           .Ask();
        }
        Prefs::SetString(kAdditionalConsentKey, accepted ? kAccepted : kDeclined);
    }
    done(std::nullopt);
}

}  // namespace slurpkin
