/*
 * Checks which pictures the native ad panel shows as one ad gives way to the next. A wrapper
 * around the scripted ad service writes chosen picture keys into an ad when its load finishes, so
 * the test decides what each ad carries. Hiding and showing the panel makes it take the next ad,
 * and the test reads the key of the sprite on show after every step.
 */
#include <set>

#include "engine/ui/Image.h"
#include "platform/MobileAds.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

/// The scripted mobile ads, whose native ads carry the pictures named here when they load.
class PicturedNativeAds final : public MobileAds {
public:
    explicit PicturedNativeAds(MobileAds& inner) : inner(inner) {}

    void Initialize(std::function<void()> done) override { inner.Initialize(std::move(done)); }
    void SetAppStateHandler(std::function<void(AppState)> handler) override {
        inner.SetAppStateHandler(std::move(handler));
    }
    void LoadAppOpenAd(const std::string& unitId, Orientation orientation, Loaded<AppOpenAd> done) override {
        inner.LoadAppOpenAd(unitId, orientation, std::move(done));
    }
    void LoadNativeAd(const std::string& unitId, Loaded<NativeAd> done) override {
        // The pictures are read when the load finishes, not when it is requested, so a change to
        // the field reaches loads still under way. A failed load has no ad to fill and passes on
        // with its error.
        inner.LoadNativeAd(unitId, [this, done](const std::shared_ptr<NativeAd>& ad, const std::string& error) {
            if (ad) ad->images = pictures;
            done(ad, error);
        });
    }
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId) override { return inner.CreateBanner(unitId); }

    std::vector<std::string> pictures;

private:
    MobileAds& inner;
};

class NativeAdViewTest : public HubTest {
protected:
    // Declared before the member below, which is given a reference to it; members are built in
    // order of declaration.
    PicturedNativeAds ads{Service<MobileAds>()};
    Provided<MobileAds> provided{ads};
};

TEST_F(NativeAdViewTest, PicturesRotateOverEveryAdTakenAndAnAdWithoutAnyShowsNone) {
    constexpr const char* kFirst = "ui/icons/coin-pile";
    constexpr const char* kSecond = "ui/icons/gem-pile";
    ads.pictures = {kFirst};
    services.remote.values = {{"Remote_NativeAd", "1"}};
    Boot();
    Play(1);

    GameObject& view = Instantiate({"ads/panels/NativeAd"});
    ads.pictures = {kSecond};  // for the ad loaded to follow the one the view takes
    const Image& picture = view.Find("imageAd")->Require<Image>();
    const auto shown = [&picture] { return picture.Shown().Key(); };
    Play(1);
    ASSERT_TRUE(view.Find("adsLoaded")->ActiveSelf());
    EXPECT_EQ(shown(), kFirst);

    // The second ad is already loaded with its own picture, so the first ad without pictures is
    // the third.
    ads.pictures = {};
    view.SetActive(false);
    view.SetActive(true);
    std::set<std::string> seen;
    for (int second = 0; second < 9; ++second) {
        Play(1);
        seen.insert(shown());
    }
    EXPECT_EQ(seen, (std::set<std::string>{kFirst, kSecond})) << "the second ad also rotates the first one's picture";

    view.SetActive(false);
    view.SetActive(true);
    Play(1);
    ASSERT_TRUE(view.Find("adsLoaded")->ActiveSelf());
    EXPECT_FALSE(picture.Object().ActiveSelf()) << "an ad without pictures shows none of the earlier ones";
    // The nine seconds that were enough to see both pictures above now pass without a change, so
    // the rotation has stopped.
    const std::string still = shown();
    Play(9);
    EXPECT_EQ(shown(), still);
}

}  // namespace
}  // namespace slurpkin
