/*
 * Carries one native ad from request to display. Switching on and the rules' onNativeAdRefresh
 * event both lead through OnRefresh to LoadAd, which waits for an ad, takes it, fills the pieces,
 * reveals them and records the impression. Each load gets its token from cancellationToken, and
 * OnDisable cancels that, stops the picture rotation and leaves the event.
 */
#include "ads/panels/NativeAdsHandler.h"

#include "ads/rules/MasterAdsController.h"
#include "core/saved/PrefInfo.h"
#include "core/services/MasterControl.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "platform/MobileAds.h"

namespace slurpkin {
namespace {

constexpr double kPatienceSeconds = 10;
constexpr float kRevealSeconds = 0.5f;
constexpr float kImageSeconds = 4;

Sprite PictureOf(const std::string& key) {
    Sprite sprite = SpriteLibrary::Get().Find(key);
    // Throwing keeps the assignment in Fill from happening, so the sprite that was there stays,
    // and FillStep logs the key.
    if (!sprite) throw std::runtime_error("the ad has no picture '" + key + "'");
    return sprite;
}

/// A piece that the ad lacks fails only its own step.
void FillStep(int code, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("{} {}", code, error.what());
    }
}

}  // namespace

SLURPKIN_COMPONENT(NativeAdsHandler);

void NativeAdsHandler::Describe(Schema<NativeAdsHandler>& schema) {
    schema.Field("adsLoaded", &NativeAdsHandler::adsLoaded);
    schema.Field("loadingAds", &NativeAdsHandler::loadingAds);
    schema.Field("button", &NativeAdsHandler::button);
    schema.Field("headline", &NativeAdsHandler::headline);
    schema.Field("body", &NativeAdsHandler::body);
    schema.Field("callToAction", &NativeAdsHandler::callToAction);
    schema.Optional("advertiser", &NativeAdsHandler::advertiser);
    schema.Field("icon", &NativeAdsHandler::icon);
    schema.Field("adChoices", &NativeAdsHandler::adChoices);
    schema.Optional("imageAd", &NativeAdsHandler::imageAd);
    schema.Action("OnClick", &NativeAdsHandler::OnClick);
}

void NativeAdsHandler::OnEnable() {
    Reveal(false);
    if (PrefInfo::isUsingNativeAds()) RequestNativeAds();
}

void NativeAdsHandler::OnDisable() {
    adsLoaded->SetActive(false);
    rotation.Stop();
    cancellationToken.Cancel();
    StopListening();
}

void NativeAdsHandler::RequestNativeAds() {
    Reveal(false);
    OnRefresh();
    // Removed first, so that repeated requests leave this slot registered once.
    StopListening();
    MasterControl::Instance->adsController->onNativeAdRefresh.Add(this, [this] { OnRefresh(); });
}

void NativeAdsHandler::StopListening() const {
    if (MasterControl::Instance) MasterControl::Instance->adsController->onNativeAdRefresh.Remove(this);
}

void NativeAdsHandler::OnRefresh() {
    StartTask(LoadAd(cancellationToken.Restart()));
}

Task<> NativeAdsHandler::LoadAd(CancellationToken token) {
    if (!PrefInfo::isUsingNativeAds() || !PrefInfo::IsUsingAd()) {
        Reveal(false);
        co_return;
    }
    const double giveUpTime = Time::Now() + kPatienceSeconds;
    // Ends at the first ad or after ten seconds, whichever is sooner; what counts is whether
    // GetNativeAd then returns one.
    co_await WaitUntil(
        [giveUpTime] { return MasterControl::Instance->IsNativeAdAvailable() || Time::Now() > giveUpTime; }, token);

    // Replaces the ad shown before even when the answer is null, so a refresh that finds nothing
    // returns the slot to its placeholder.
    nativeAd = MasterControl::Instance->GetNativeAd();
    MasterControl::Instance->adsController->LoadNativeAd();
    if (!nativeAd) {
        Reveal(false);
        co_return;
    }
    Fill();
    // The pieces are filled while still hidden. The impression is recorded only after the reveal,
    // so a load cancelled during this wait records none.
    co_await NextFrame(token);
    co_await DelayRealtime(kRevealSeconds, token);
    Reveal(true);
    nativeAd->RecordImpression();
}

void NativeAdsHandler::Fill() {
    FillStep(1, [this] {
        // An ad without pictures has nothing to rotate, and the pictures of the ads before it are not its own.
        if (!imageAd) return;
        imageAd->Object().SetActive(!nativeAd->images.empty());
        if (nativeAd->images.empty()) {
            rotation.Stop();
            return;
        }
        for (const std::string& image : nativeAd->images) adBannerSprites.push_back(PictureOf(image));
        index_ = 0;
        ChangeImage();
    });
    FillStep(1, [this] { icon->sprite = PictureOf(nativeAd->icon); });
    FillStep(2, [this] { adChoices->sprite = PictureOf(nativeAd->adChoicesLogo); });
    headline->SetText(nativeAd->headline);
    body->SetText(nativeAd->body);
    callToAction->SetText(nativeAd->callToAction);
}

void NativeAdsHandler::ChangeImage() {
    // Stops a pending timer first, as Fill may call this while one still runs, and two would
    // change the pictures twice as fast.
    rotation.Stop();
    if (adBannerSprites.empty()) return;
    // With three sprites the index runs 0, 1, 2 and back to 0.
    imageAd->sprite = adBannerSprites[index_++ % adBannerSprites.size()];
    rotation = Invoke(kImageSeconds, [this] { ChangeImage(); });
}

void NativeAdsHandler::Reveal(bool shown) const {
    adsLoaded->SetActive(shown);
    loadingAds->SetActive(!shown);
    button->interactable = shown;
}

void NativeAdsHandler::OnClick() const {
    // Null until the first ad arrives, and again after a load without one.
    if (nativeAd) nativeAd->PerformClick();
}

}  // namespace slurpkin
