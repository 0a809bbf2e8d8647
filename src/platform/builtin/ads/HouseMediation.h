#pragma once

#include <optional>

#include "platform/AdMediation.h"
#include "platform/builtin/ads/AdScript.h"

namespace slurpkin {

/// A mediation service whose only network is the house. It raises every event that a real one would. What it has
/// loaded lasts for one run of the engine.
class HouseMediation final : public AdMediation {
public:
    explicit HouseMediation(const AdScript& script) : script(script) {}

    /// What the game has passed on in this run, if anything.
    static std::optional<bool> PassedConsent();

    void SetListener(Listener* listener) override;
    void InitializeAdQuality(const std::string&) override {}
    void EnableClientSideCallbacks() override {}
    void ValidateIntegration() override;
    void Initialize(const std::string& appKey) override;
    void SetConsent(bool consent) override;
    void SetPaused(bool) override {}

    void LoadBanner() override;
    void DisplayBanner() override { SetBannerHidden(false); }
    void HideBanner() override { SetBannerHidden(true); }

    void LoadInterstitial() override { Load({Format::Interstitial}); }
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override { Show({Format::Interstitial}); }

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override { Show({Format::Rewarded}); }

    void LoadDemandOnly(Format format, const std::string&) override { Load({.format = format, .demandOnly = true}); }
    void ShowDemandOnly(Format format, const std::string&) override { Show({.format = format, .demandOnly = true}); }

private:
    AdScript::Outcome OutcomeOf(Format format) const;
    /// `ad` says which ad the events are about.
    void Load(const Event& ad);
    void Show(const Event& ad);
    void ShowNextBanner();
    void SetBannerHidden(bool hidden);
    void ReportImpression(Format format) const;

    const AdScript& script;
};

}  // namespace slurpkin
