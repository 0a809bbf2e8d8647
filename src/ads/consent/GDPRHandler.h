#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace slurpkin {

/// Settles the player's consent to personalised ads at each start: asks unless the stored consent string shows it
/// already, tells the mediation service, and makes sure that the ad rules are running. An error is not consent.
class GDPRHandler final : public Component {
public:
    static inline Ref<GDPRHandler> Instance;

    /// Whether the stored consent string shows consent. A device that is no phone is not asked.
    static bool isCMPConsent();

    void Awake() override;
    void Start() override;

    void InitLoadAds(bool isConsent) const;
    void ResetCMP_Admod();
    void OnConsentInfoUpdated(const std::optional<std::string>& consentError);
    /// Asks again when the string no longer shows consent.
    void CheckReloadCMP();

private:
    Task<> SettleConsent();
    void OnFormDismissed(const std::optional<std::string>& formError) const;
};

}  // namespace slurpkin
