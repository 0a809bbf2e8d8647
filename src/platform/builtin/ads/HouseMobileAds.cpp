/*
 * Provides app-open ads, native ads and banners that share one base, HouseAd, which picks the
 * promotion, defers events and opens the full-screen view. Each ad takes its promotion when it is
 * constructed and keeps it for life. Events go through AnswerLater and look up their handler only
 * when they fire. Ads must be owned by a shared_ptr, because the deferred callbacks find them
 * through a weak one.
 */
#include "platform/builtin/ads/HouseMobileAds.h"

#include <cmath>

#include "engine/scene/Use.h"
#include "platform/Network.h"
#include "platform/Services.h"
#include "platform/builtin/ads/HouseAdStage.h"
#include "platform/builtin/ads/HouseBannerView.h"

namespace slurpkin {
namespace {

using Kind = AdScript::Kind;
using Outcome = AdScript::Outcome;

constexpr const char* kNoFill = "No ad to show";
constexpr const char* kAdChoicesLogo = "ads/house/art/adChoices";

// A separate turn for each kind of ad, so loading one kind does not move the others on.
struct Turns {
    int appOpen = -1;
    int native = -1;
    int banner = -1;
};

/// Whether an ad of that kind loads. An app-open ad that is to fail does so later, when it is shown.
bool Fills(const AdScript& script, Kind kind) {
    return Service<Network>().IsReachable() && script[kind] != Outcome::NoFill &&
           (script[kind] != Outcome::Fail || kind == Kind::Open);
}

/// What the house's three kinds of ad have in common. Its callbacks hold it weakly, so a destroyed ad falls silent.
template <class Interface>
class HouseAd : public Interface, public std::enable_shared_from_this<HouseAd<Interface>> {
public:
    HouseAd(const AdScript& script, int& turn) : script(script), promotion(HouseAdStage::Get().NextPromotion(turn)) {}

protected:
    // Not for use in a constructor: weak_from_this() is still empty there, and the action would
    // never run.
    std::function<void()> WhileAlive(std::function<void()> action) {
        return [weak = this->weak_from_this(), action = std::move(action)] {
            // The locked pointer is held until the action returns, so a handler that drops the
            // last other reference does not destroy the ad under it.
            if (const auto alive = weak.lock()) action();
        };
    }

    template <class Handler, class... Arguments>
    void RaiseLater(Handler AdHandlers::* event, Arguments... arguments) {
        AnswerLater(WhileAlive([=, this] {
            // Handlers set after the event was raised but before it fires are still called, and an
            // empty one is skipped.
            if (const Handler handler = this->handlers.*event) handler(arguments...);
        }));
    }

    void RaiseImpression() {
        RaiseLater(&AdHandlers::impression);
        // The value is in millionths: a revenue of 0.01 becomes 10000. It is rounded, since
        // cutting off could turn 9999.99 into 9999.
        RaiseLater(&AdHandlers::paid, AdValue{"HouseAds", std::llround(script.revenue * 1e6), "USD"});
    }

    void OpenFullScreen(const HouseAdView::Terms& terms) {
        // The native ad and the banner come here through Click, the app-open ad through Show.
        // Whether the promotion was watched does not matter to them, so the flag given to closed
        // is dropped.
        HouseAdStage::Get().Present(
            promotion,
            {.terms = terms,
             .pausesGame = true,
             .opened = WhileAlive([this] { RaiseLater(&AdHandlers::opened); }),
             .closed = [closed = WhileAlive([this] { RaiseLater(&AdHandlers::closed); })](bool) { closed(); }});
    }

    void Click() {
        RaiseLater(&AdHandlers::clicked);
        // Empty terms mean 0 seconds and a manual outcome: the promotion can be closed at once,
        // but only by a tap.
        OpenFullScreen({});
    }

    const AdScript& script;
    const Promotion promotion;
};

class HouseAppOpenAd final : public HouseAd<AppOpenAd> {
public:
    using HouseAd::HouseAd;

    void Show() override {
        // An ad can be shown once. A second call raises nothing, not even a failure, and a failed
        // show uses the ad up too.
        if (std::exchange(used, true)) return;
        if (script[Kind::Open] == Outcome::Fail || script[Kind::Open] == Outcome::NoFill) {
            RaiseLater(&AdHandlers::failed, "The ad could not be shown");
            return;
        }
        OpenFullScreen({.seconds = HouseAdStage::kShortAdSeconds, .outcome = script[Kind::Open]});
        RaiseImpression();
    }

private:
    bool used = false;
};

class HouseNativeAd final : public HouseAd<NativeAd> {
public:
    HouseNativeAd(const AdScript& script, int& turn) : HouseAd(script, turn) {
        // The base constructor has run by now, so this is the turn as NextPromotion left it.
        responseId = "house-" + std::to_string(turn);
        headline = promotion.headline;
        body = promotion.body;
        callToAction = promotion.callToAction;
        icon = promotion.icon;
        adChoicesLogo = kAdChoicesLogo;
        images = promotion.images;
    }

    void RecordImpression() override {
        // However often the game records it, one ad raises one impression.
        if (!std::exchange(seen, true)) RaiseImpression();
    }
    void PerformClick() override { Click(); }

private:
    bool seen = false;
};

class HouseBanner final : public HouseAd<BannerView> {
public:
    using HouseAd::HouseAd;

    void Load(const Extras& extras) override {
        if (Fills(script, Kind::Banner)) {
            // Only the presence of the key counts, not its value.
            AnswerLater(WhileAlive([this, collapsible = extras.contains("collapsible")] { Fill(collapsible); }),
                        HouseAdStage::kBannerLoadSeconds);
        } else {
            RaiseLater(&AdHandlers::failed, kNoFill);
        }
    }
    void Show() override { SetHidden(false); }
    void Hide() override { SetHidden(true); }

private:
    /// The destructor cannot do this: it also runs while the engine is being torn down.
    static Task<> RemoveAfter(std::weak_ptr<const void> ad, Ref<HouseBannerView> view) {
        // Runs on the view and holds the ad weakly; a strong reference would keep the ad alive,
        // and the wait would never end.
        co_await WaitUntil([ad] { return ad.expired(); });
        view->Object().Destroy();
    }

    void Fill(bool collapsible) {
        // A second Load reuses the view, so there is one strip and one RemoveAfter per ad.
        if (!view) {
            view = &HouseAdStage::Get().AddBanner();
            view->clicked = WhileAlive([this] { Click(); });
            view->StartTask(RemoveAfter(weak_from_this(), view));
        }
        view->SetUp(promotion, collapsible);
        // Applies a Hide that came before the view existed.
        SetHidden(hidden);
        RaiseLater(&AdHandlers::loaded, promotion.headline);
        RaiseImpression();
    }

    void SetHidden(bool value) {
        hidden = value;
        if (view) view->Object().SetActive(!hidden);
    }

    Ref<HouseBannerView> view;
    bool hidden = false;
};

}  // namespace

void HouseMobileAds::Initialize(std::function<void()> done) {
    AnswerLater(std::move(done));
}

void HouseMobileAds::SetAppStateHandler(std::function<void(AppState)> handler) {
    Event<bool>& appPaused = HouseAdStage::Get().appPaused;
    // Clears the event first, so a new handler replaces the old one instead of joining it.
    appPaused.Clear();
    appPaused.Add(
        [handler = std::move(handler)](bool paused) { handler(paused ? AppState::Background : AppState::Foreground); });
}

void HouseMobileAds::LoadAppOpenAd(const std::string& /*unitId*/, Orientation /*orientation*/, Loaded<AppOpenAd> done) {
    AnswerLater([this, done = std::move(done)] {
        // Decided when the answer comes, not when the load is asked for. A load that does not fill
        // builds no ad and so takes no turn.
        Fills(script, Kind::Open) ? done(std::make_shared<HouseAppOpenAd>(script, Use<Turns>().appOpen), {})
                                  : done(nullptr, kNoFill);
    });
}

void HouseMobileAds::LoadNativeAd(const std::string& /*unitId*/, Loaded<NativeAd> done) {
    AnswerLater([this, done = std::move(done)] {
        Fills(script, Kind::Native) ? done(std::make_shared<HouseNativeAd>(script, Use<Turns>().native), {})
                                    : done(nullptr, kNoFill);
    });
}

std::shared_ptr<BannerView> HouseMobileAds::CreateBanner(const std::string& /*unitId*/) {
    return std::make_shared<HouseBanner>(script, Use<Turns>().banner);
}

}  // namespace slurpkin
