#pragma once

#include "engine/async/Task.h"
#include "platform/Consent.h"
#include "platform/builtin/ads/AdScript.h"

namespace slurpkin {

/// The built-in consent service: shows the form, and keeps the answer as the additional-consent string. Either answer
/// lets ads be requested; only accepting lists a partner.
class HouseConsent final : public Consent {
public:
    explicit HouseConsent(const AdScript& script) : script(script) {}

    void Reset() override;
    void RequestUpdate(bool underAgeOfConsent, Done done) override;
    void LoadAndShowFormIfRequired(Done done) override { StartDetached(RunForm(std::move(done))); }
    bool CanRequestAds() const override;

private:
    Task<> RunForm(Done done) const;

    const AdScript& script;
};

}  // namespace slurpkin
