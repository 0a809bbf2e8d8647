/*
 * Simulates an ad mediation service: loads and shows are answered later with events to the
 * listener, and the script's outcome for each format decides which events. The state of all
 * formats sits in one MediationRun, not in the HouseMediation object. Interstitials have to be
 * loaded before each show, rewarded videos are available without loading, and a banner, once
 * loaded, keeps changing its promotion by itself.
 */
#include "platform/builtin/ads/HouseMediation.h"

#include "engine/scene/Use.h"
#include "platform/Log.h"
#include "platform/builtin/ads/HouseAdStage.h"
#include "platform/builtin/ads/HouseBannerView.h"

namespace slurpkin {
namespace {

using Kind = AdMediation::EventKind;
using Outcome = AdScript::Outcome;

constexpr float kRewardedSeconds = 5;
constexpr float kBannerTurnSeconds = 45;
const AdError kNoFill{509, "No ads to show"};
const AdError kShowError{510, "The ad could not be shown"};

// Both the free functions and the methods work on this one record. The demand-only ads use the
// same flags as the ordinary ones.
struct MediationRun {
    AdMediation::Listener* listener = nullptr;
    std::optional<bool> consent;
    bool interstitialLoaded = false;
    bool showingVideo = false;
    bool bannerLoading = false;
    bool bannerHidden = false;
    Ref<HouseBannerView> banner;
    int fullScreenTurn = -1;
    int bannerTurn = -1;
};

MediationRun& Run() {
    return Use<MediationRun>();
}

// Takes the event by value, so the caller's copy keeps its kind and can be raised again with
// another. Without a listener the event is dropped.
void Raise(AdMediation::Event ad, Kind kind, const AdError& error = {}) {
    ad.kind = kind;
    ad.error = error;
    if (Run().listener != nullptr) Run().listener->OnAdEvent(ad);
}

void OpenFromBanner(const Promotion& promotion) {
    const AdMediation::Event banner{AdMediation::Format::Banner};
    Raise(banner, Kind::Clicked);
    HouseAdStage::Get().Present(promotion, {.pausesGame = true,
                                            .opened = [banner] { Raise(banner, Kind::Opened); },
                                            .closed = [banner](bool) { Raise(banner, Kind::Closed); }});
}

}  // namespace

std::optional<bool> HouseMediation::PassedConsent() {
    return Run().consent;
}

void HouseMediation::SetListener(Listener* listener) {
    Run().listener = listener;
}

void HouseMediation::ValidateIntegration() {
    Log::Info("Mediation: the house is the only network.");
}

void HouseMediation::Initialize(const std::string& /*appKey*/) {
    AnswerLater([] {
        // The listener is looked up when the answer comes, so one set shortly after Initialize
        // still hears it.
        if (Run().listener != nullptr) Run().listener->OnInitializationComplete();
        Raise({Format::Rewarded}, Kind::AvailabilityChanged);
    });
}

void HouseMediation::SetConsent(bool consent) {
    Run().consent = consent;
}

Outcome HouseMediation::OutcomeOf(Format format) const {
    if (format == Format::Banner) return script[AdScript::Kind::Banner];
    return script[format == Format::Rewarded ? AdScript::Kind::Rewarded : AdScript::Kind::Interstitial];
}

void HouseMediation::LoadBanner() {
    // A call while a banner is loading is swallowed; the one answer under way serves both.
    if (std::exchange(Run().bannerLoading, true)) return;
    // A banner has no show step that could fail, so Fail counts as a failed load here, unlike in
    // Load.
    const bool fills = OutcomeOf(Format::Banner) != Outcome::NoFill && OutcomeOf(Format::Banner) != Outcome::Fail;
    const auto answer = [this, fills] {
        // Cleared before the events are raised, so that a listener can ask for a banner again from
        // inside its handler.
        Run().bannerLoading = false;
        // Only the first fill starts the chain of turns. Later loads just raise Loaded, otherwise
        // two chains would change the same banner.
        if (fills && !Run().banner) {
            Run().banner = &HouseAdStage::Get().AddBanner();
            ShowNextBanner();
        }
        fills ? Raise({Format::Banner}, Kind::Loaded) : Raise({Format::Banner}, Kind::LoadFailed, kNoFill);
    };
    AnswerLater(answer, fills ? HouseAdStage::kBannerLoadSeconds : HouseAdStage::kBannerFailureSeconds);
}

void HouseMediation::ShowNextBanner() {
    const Promotion& promotion = HouseAdStage::Get().NextPromotion(Run().bannerTurn);
    HouseBannerView& banner = *Run().banner;
    // Switched off and on again, it slides in anew.
    banner.Object().SetActive(false);
    banner.SetUp(promotion, /*collapsible=*/false);
    // The lambda holds its own copy of the promotion, so a tap opens the one on display.
    banner.clicked = [promotion] { OpenFromBanner(promotion); };
    banner.Object().SetActive(!Run().bannerHidden);
    // A hidden banner goes on taking turns every 45 seconds, but reports no impressions.
    if (!Run().bannerHidden) ReportImpression(Format::Banner);
    AnswerLater([this] { ShowNextBanner(); }, kBannerTurnSeconds);
}

void HouseMediation::SetBannerHidden(bool hidden) {
    // Remembered even when there is no banner yet; ShowNextBanner applies it when one comes.
    Run().bannerHidden = hidden;
    if (Run().banner) Run().banner->Object().SetActive(!hidden);
}

bool HouseMediation::IsInterstitialReady() const {
    return Run().interstitialLoaded && OutcomeOf(Format::Interstitial) != Outcome::NoFill;
}

bool HouseMediation::IsRewardedVideoAvailable() const {
    return !Run().showingVideo && OutcomeOf(Format::Rewarded) != Outcome::NoFill;
}

void HouseMediation::Load(const Event& ad) {
    AnswerLater([this, ad] {
        // Fail still loads here, and the error comes only when the ad is shown.
        const bool fills = OutcomeOf(ad.format) != Outcome::NoFill;
        if (ad.format == Format::Interstitial) Run().interstitialLoaded = fills;
        fills ? Raise(ad, Kind::Loaded) : Raise(ad, Kind::LoadFailed, kNoFill);
    });
}

void HouseMediation::Show(const Event& ad) {
    const bool rewarded = ad.format == Format::Rewarded;
    const bool ready = rewarded ? IsRewardedVideoAvailable() : IsInterstitialReady();
    // An ad that is not ready fails with 509, and one that is ready but scripted to fail gets 510.
    if (!ready || OutcomeOf(ad.format) == Outcome::Fail) {
        AnswerLater([ad, ready] { Raise(ad, Kind::ShowFailed, ready ? kShowError : kNoFill); });
        return;
    }
    if (rewarded) Run().showingVideo = true;
    // The loaded interstitial is used up here, so the next one needs a new load.
    if (!rewarded) Run().interstitialLoaded = false;

    HouseAdStage::Show show;
    show.terms = {rewarded ? kRewardedSeconds : HouseAdStage::kShortAdSeconds, rewarded, OutcomeOf(ad.format)};
    show.opened = [this, ad, rewarded] {
        Raise(ad, Kind::Opened);
        Raise(ad, rewarded ? Kind::Started : Kind::ShowSucceeded);
        ReportImpression(ad.format);
    };
    show.closed = [ad, rewarded](bool watched) {
        // Cleared before the events, so a listener that asks for another video while handling them
        // finds it available.
        if (rewarded) Run().showingVideo = false;
        // A video watched to its end raises Ended, Rewarded and Closed in that order; one left
        // early raises only Closed.
        if (rewarded && watched) {
            Raise(ad, Kind::Ended);
            Raise({.format = ad.format, .rewardName = "Reward", .rewardAmount = 1, .demandOnly = ad.demandOnly},
                  Kind::Rewarded);
        }
        Raise(ad, Kind::Closed);
    };
    HouseAdStage& stage = HouseAdStage::Get();
    stage.Present(stage.NextPromotion(Run().fullScreenTurn), std::move(show));
}

void HouseMediation::ReportImpression(Format format) const {
    // Indexed by the value of Format, so the names must stay in the order of that enum. A format
    // beyond the third would make at() throw.
    constexpr std::array kAdUnits = {"banner", "interstitial", "rewarded_video"};
    const ImpressionData data{.platform = "HouseMediation",
                              .adNetwork = "house",
                              .instanceName = "Default",
                              .adUnit = kAdUnits.at(static_cast<std::size_t>(format)),
                              .revenue = script.revenue};
    // The data lives on this stack frame, so the pointer is good only during the call.
    if (Run().listener != nullptr) Run().listener->OnImpression(&data);
}

}  // namespace slurpkin
