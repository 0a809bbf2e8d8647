#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Button;
class Image;
class NativeAd;
class Text;

/// A slot for one native ad inside a screen. Each time it is switched on it waits a while for an ad, fills itself from
/// it and reveals it; without one it keeps its placeholder. It owns the ad that it shows.
class NativeAdsHandler final : public Component {
public:
    static void Describe(Schema<NativeAdsHandler>& schema);

    void OnEnable() override;
    void OnDisable() override;

    void RequestNativeAds();
    void OnRefresh();
    void ChangeImage();
    void OnClick() const;

private:
    Task<> LoadAd(CancellationToken token);
    void Fill();
    void Reveal(bool shown) const;
    void StopListening() const;

    Ref<GameObject> adsLoaded;
    Ref<GameObject> loadingAds;
    Ref<Button> button;
    Ref<Text> headline;
    Ref<Text> body;
    Ref<Text> callToAction;
    Ref<Text> advertiser;
    Ref<Image> icon;
    Ref<Image> adChoices;
    Ref<Image> imageAd;

    std::shared_ptr<NativeAd> nativeAd;
    CancellationSource cancellationToken;
    /// The images of every ad taken so far; the rotation runs over all of them.
    std::vector<Sprite> adBannerSprites;
    std::size_t index_ = 0;
    Routine rotation;
};

}  // namespace slurpkin
