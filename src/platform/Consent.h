#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace slurpkin {

/// The service that asks the player's consent to personalised ads. It leaves the choice in the native preferences.
/// Callbacks run on the main thread, never inside the call that asked.
class Consent {
public:
    static constexpr std::string_view kAdditionalConsentKey = "IABTCF_AddtlConsent";

    using Done = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Consent() = default;

    /// Forgets the player's choice.
    virtual void Reset() = 0;
    virtual void RequestUpdate(bool underAgeOfConsent, Done done) = 0;
    /// `done` runs when the form is dismissed, or soon when none is needed.
    virtual void LoadAndShowFormIfRequired(Done done) = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace slurpkin
