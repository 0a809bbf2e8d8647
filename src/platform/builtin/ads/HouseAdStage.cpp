/*
 * Queues full-screen house ads on one canvas, stops the game around those that ask for it, and
 * hands out promotions and banners. `showing` is the lock between ads: `Run` waits while it refers
 * to a live view, and destroying that view frees it.
 */
#include "platform/builtin/ads/HouseAdStage.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "platform/Clock.h"
#include "platform/builtin/ads/HouseBannerView.h"

namespace slurpkin {
namespace {

// Takes the callback by value, so that the coroutine owns it across the wait.
Task<> CallAfter(std::function<void()> callback, float seconds) {
    co_await DelayRealtime(seconds);
    callback();
}

}  // namespace

void AnswerLater(std::function<void()> callback, float seconds) {
    StartDetached(CallAfter(std::move(callback), seconds));
}

SLURPKIN_COMPONENT(HouseAdStage);

void HouseAdStage::Describe(Schema<HouseAdStage>& schema) {
    schema.Required("promotions", &HouseAdStage::promotions);
    schema.Field("adTemplate", &HouseAdStage::adTemplate);
    schema.Field("bannerTemplate", &HouseAdStage::bannerTemplate);
    schema.Field("banners", &HouseAdStage::banners);
}

HouseAdStage& HouseAdStage::Get() {
    if (!instance) {
        instance = &Instantiate({"ads/house/HouseAdStage"}).Require<HouseAdStage>();
        instance->Object().KeepAcrossScenes();
    }
    return *instance;
}

void HouseAdStage::Check() const {
    // `NextPromotion` takes a remainder by this size, which must not be zero.
    if (promotions.empty()) throw std::runtime_error("the house ads need at least one promotion");
}

// With five promotions on the 17th, a `previous` of -1 becomes 2, and later calls give 3, 4 and 0.
const Promotion& HouseAdStage::NextPromotion(int& previous) const {
    // The day picks the first one, so that ads never draw on the game's own chance.
    previous = (previous < 0 ? Today().Day() : previous + 1) % static_cast<int>(promotions.size());
    return promotions.at(previous);
}

HouseBannerView& HouseAdStage::AddBanner() const {
    return Instantiate(bannerTemplate, banners.Get()).Require<HouseBannerView>();
}

// The promotion is a copy because the ad may wait long after `Present` has returned.
Task<> HouseAdStage::Run(Promotion promotion, Show show) {
    if (showing) co_await WaitWhile([this] { return static_cast<bool>(showing); });
    showing = &Instantiate(adTemplate, &Object()).Require<HouseAdView>();
    showing->SetUp(promotion, show.terms);
    co_await NextFrame();

    // Read only after the wait for earlier ads; before it, this could be the 0 that another ad had
    // set, and the game would stay frozen.
    const float gameSpeed = Time::Scale();
    if (show.pausesGame) {
        Time::SetScale(0);
        AudioSource::HoldAll(true);
    }
    show.opened();
    const bool watched = co_await showing->Play();
    showing->Object().Destroy();
    // Undone before `closed`, so that the callback finds the game's own speed and can change it
    // for good.
    if (show.pausesGame) {
        Time::SetScale(gameSpeed);
        AudioSource::HoldAll(false);
    }
    show.closed(watched);
}

}  // namespace slurpkin
