/*
 * Drives the ad adapters through a booted hub with scripted ads, network, remote settings and
 * reports, and checks what callers, reports and the scene get to see. A test sets the outcome for
 * a kind of ad, asks through Hub() or Rules(), lets time pass with Play and then reads callbacks,
 * events or banner views. Order matters: remote values and a stored consent are set before Boot,
 * and revenue reports need StartLevelSession.
 */
#include "ads/adapter/IronSouceManager.h"
#include "core/dialogs/UINoInternetPanel.h"
#include "core/services/GrantAfterVideo.h"
#include "core/session/GameController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "platform/Consent.h"
#include "platform/LogCapture.h"
#include "platform/builtin/ads/HouseBannerView.h"
#include "platform/builtin/ads/HouseMediation.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

using Kind = AdScript::Kind;
using Outcome = AdScript::Outcome;
using Parameters = Analytics::Parameters;

class AdAdapterTest : public HubTest {
protected:
    /// The parameters of each event of that name.
    std::vector<Parameters> Reported(std::string_view name) const {
        // The copies keep the order of reporting, so a whole expected history can be compared at
        // once.
        std::vector<Parameters> all;
        for (const auto& event : services.reports.events) {
            if (event.name == name) all.push_back(event.parameters);
        }
        return all;
    }

    static std::vector<HouseBannerView*> Banners() { return Use<Scene>().FindAll<HouseBannerView>(); }

    void StartLevelSession(int level) {
        Build("{LevelManager: {}, GameController: {levelManager: $self}}");
        GameController::Instance->currentLevel = level;
    }
};

// An answers list is the exact sequence the callback received: {true} for a reward, {false} for a
// refusal, {} when it was not called. Closing early or failing to show gives {}, while having no
// ad at all gives one false.
TEST_F(AdAdapterTest, RewardedVideoAnswers) {
    struct Case {
        const char* name;
        Outcome outcome;
        std::function<void()> before;
        std::function<void()> after;
        std::vector<bool> answers;
        bool explainsOffline = false;
    };
    const auto offline = [this] { services.network.online = false; };
    // With currentLoadedRewardCtr emptied, the request is expected to end in false and not to be
    // left hanging.
    const auto neverReported = [] { Rules().currentLoadedRewardCtr = nullptr; };
    // Remote_Internet2 at 1 leaves the answer as it is but keeps the no-internet panel away, as
    // the last two rows show.
    const auto quietly = [&] {
        neverReported();
        Prefs::SetInt("Remote_Internet2", 1);
    };
    const Case cases[] = {
        {"watched", Outcome::Complete, {}, {}, {true}},
        {"closed early", Outcome::Skip, {}, {}, {}},
        {"fails to show", Outcome::Fail, {}, {}, {}},
        {"none available", Outcome::NoFill, {}, {}, {false}},
        {"offline when asked", Outcome::Complete, offline, {}, {}, true},
        {"offline when it is to show", Outcome::Complete, {}, offline, {}},
        {"test build", Outcome::Complete, [] { Hub().adsState = AdsState::AdsTest; }, {}, {}},
        {"unlock-all build", Outcome::Complete, [] { Hub().adsState = AdsState::UnlockAll; }, {}, {}},
        {"never reported", Outcome::Complete, neverReported, {}, {false}},
        {"never reported, then offline", Outcome::Complete, neverReported, offline, {false}, true},
        {"the same without the check", Outcome::Complete, quietly, offline, {false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new install for each row keeps a stored setting such as Remote_Internet2 from reaching
        // the next one.
        Reinstall();
        Boot();
        StartLevelSession(0);
        services.ads[Kind::Rewarded] = test.outcome;
        std::vector<bool> answers;
        if (test.before) test.before();
        Hub().ShowRewardedAd([&](bool watched) { answers.push_back(watched); });
        // For a video that would complete, going offline before the request opens the panel, while
        // going offline after it ends with neither an answer nor a panel.
        if (test.after) test.after();
        Play(4);
        EXPECT_EQ(answers, test.answers);
        EXPECT_EQ(services.reports.Count("ADS_REWARDS"), test.answers == std::vector{true} ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(UINoInternetPanel::Instance), test.explainsOffline);
        // Time and the isAD flag must be back to normal even in the rows without an answer, or the
        // game would stay stopped.
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(IronSouceManager::Instance->isAD);
    }
}

TEST_F(AdAdapterTest, AGrantMayAskForTheNextVideoAndTheDeveloperModeNeedsNone) {
    Boot();
    int grants = 0;
    // The outer grant does nothing but ask again, so one grant with two reports means that a
    // request made from inside a grant is accepted.
    GrantAfterVideo([&] { GrantAfterVideo([&] { ++grants; }, "second"); }, "first");
    Play(5);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(services.reports.Count("first") + services.reports.Count("second"), 2);

    Hub().adsState = AdsState::UnlockAll;
    GrantAfterVideo([&] { ++grants; }, "free");
    // Checked before any Play: with UnlockAll the grant runs inside the call itself.
    EXPECT_EQ(grants, 2);
    Play(2);
    EXPECT_EQ(services.reports.Count("free"), 0);
}

TEST_F(AdAdapterTest, AFailedShowEndsItsLevelWithoutSuccess) {
    Boot();
    // The failure goes first, so the expected list also shows that it ends its own level and
    // leaves nothing open for the video after it.
    for (const Outcome outcome : {Outcome::Fail, Outcome::Complete}) {
        services.ads[Kind::Rewarded] = outcome;
        Hub().ShowRewardedAd([](bool) {});
        Play(2);
    }
    EXPECT_EQ(Reported("level_end"),
              (std::vector<Parameters>{{{"level", "reward"}, {"level_mode", "ADS"}, {"success", "False"}},
                                       {{"level", "reward"}, {"level_mode", "ADS"}, {"success", "True"}}}));
}

TEST_F(AdAdapterTest, RevenueWaitsForALevelSessionAndCarriesItsParametersInOrder) {
    constexpr double kPaid = 1.234567;
    // The reports carry the amount after a trip through float, so the expected value is the
    // nearest float widened back to double, not 1.234567 itself. The attribution amount is
    // compared with the unrounded kPaid.
    constexpr double kSent = static_cast<float>(kPaid);
    services.ads.revenue = kPaid;
    // Without a banner, just the rewarded video and the native ad earn, which keeps the expected
    // lists to two entries.
    services.ads[Kind::Banner] = Outcome::NoFill;
    services.remote.values = {{"Remote_NativeAd", "1"}};
    Boot();
    Hub().ShowRewardedAd([](bool) {});
    Instantiate({"ads/panels/NativeAd"});
    Play(2);
    // Both ads have had their time by now, yet no impression is out, because there is no level
    // session to report it under.
    EXPECT_TRUE(Reported("ad_impression").empty());

    StartLevelSession(-1);
    // A moment is enough for the held-back reports to go out, the video's first and the native
    // ad's second.
    Play(0.1f);
    // The two sources order their last fields differently: currency before value for the
    // mediation, value before currency for the native ad.
    const std::vector<Parameters> impressions = {{{"ad_platform", "HouseMediation"},
                                                  {"ad_source", "house"},
                                                  {"ad_unit_name", "Default"},
                                                  {"ad_format", "rewarded_video"},
                                                  {"currency", "USD"},
                                                  {"value", kSent}},
                                                 {{"ad_platform", "HouseAds"},
                                                  {"ad_source", "HouseAds"},
                                                  {"ad_unit_name", "native"},
                                                  {"ad_format", "native"},
                                                  {"value", kSent},
                                                  {"currency", "USD"}}};
    // Here the level fields lead, and the video's ad_unit_name repeats its format where the
    // impression has "Default". A currentLevel of -1 is reported as level 1.
    const std::vector<Parameters> revenues = {{{"level", "1"},
                                               {"level_mode", "Mode0"},
                                               {"ad_platform", "HouseMediation"},
                                               {"ad_source", "house"},
                                               {"ad_unit_name", "rewarded_video"},
                                               {"ad_format", "rewarded_video"},
                                               {"value", kSent},
                                               {"currency", "USD"}},
                                              {{"level", "1"},
                                               {"level_mode", "Mode0"},
                                               {"ad_platform", "HouseAds"},
                                               {"ad_source", "HouseAds"},
                                               {"ad_unit_name", "native"},
                                               {"ad_format", "native"},
                                               {"value", kSent},
                                               {"currency", "USD"}}};
    EXPECT_EQ(Reported("ad_impression"), impressions);
    EXPECT_EQ(Reported("ad_revenue_sdk"), revenues);
    EXPECT_EQ(Reported("cc_openad_native_revenue"),
              (std::vector<Parameters>{{{"ad_format", "native"}, {"value", kSent}, {"currency", "USD"}}}));
    // A wrong count has to stop the test here, since the lines below index both entries.
    ASSERT_EQ(services.reports.revenues.size(), 2U);
    EXPECT_EQ(services.reports.revenues[0].source, Attribution::Source::AdMediation);
    EXPECT_EQ(services.reports.revenues[1].source, Attribution::Source::MobileAds);
    EXPECT_DOUBLE_EQ(services.reports.revenues[1].amount, kPaid);
}

TEST_F(AdAdapterTest, FocusRegainedBeforeTheAdaptersExistAsksForNothing) {
    StartRemoteStep();
    RunFrames(3);
    Build("{Canvas: {}, children: [{name: panels, anchor: stretch, PanelManager: {}}]}");
    Instantiate({"core/services/MasterControl"});
    RunFrames(1);
    // Losing and regaining focus is what would normally bring ads up, and here it happens one
    // frame after the hub was created.
    engine->SetFocused(false);
    engine->SetFocused(true);
    EXPECT_FALSE(Rules().ShowBanner());
    Play(6);
    EXPECT_EQ(Banners().size(), 1U) << "the adapters still bring the banner once they are there";
}

TEST_F(AdAdapterTest, AFailedBannerIsAskedForAgainAtAGentlePace) {
    services.ads[Kind::Banner] = Outcome::NoFill;
    Boot();
    // Three failures in this span pin the pace: asking in each frame would give far more, and
    // giving up after the first would give one.
    Play(35);
    EXPECT_EQ(services.reports.Count("ADS_Banner_ShowFail"), 3);
    EXPECT_TRUE(Banners().empty());

    services.ads[Kind::Banner] = Outcome::Complete;
    // The retries are still running, so the first fill is picked up without a new request from the
    // test.
    Play(10);
    EXPECT_EQ(Banners().size(), 1U);
    Hub().HideBanner();
    EXPECT_TRUE(Banners().empty());
}

TEST_F(AdAdapterTest, CollapsibleBannerTakesTheStandardOnesPlaceAndIsReplacedEveryFewScreens) {
    constexpr float kFreeStrip = 150;
    services.remote.values = {{"CollapBanner", "3"}};
    Boot();
    Play(5);
    ASSERT_EQ(Banners().size(), 1U);
    // A Ref turns false once its object is destroyed, so this one tells when the first banner has
    // been replaced.
    const Ref<HouseBannerView> first = Banners().front();
    // The banner's top edge, measured from the bottom of the view and turned into pixels, must
    // stay within the strip: at 100 pixels per unit, an edge 1.5 units up would just pass.
    EXPECT_LE((first->Object().WorldRect().max.y - Camera::Main().View().min.y) * kPixelsPerUnit, kFreeStrip);

    // With CollapBanner at 3 the first banner outlives two reloads and is gone after the third,
    // and one banner is present after each of them.
    for (int screen = 1; screen <= 3; ++screen) {
        EXPECT_TRUE(first) << "before screen " << screen;
        IronSouceManager::Instance->ReLoadCollapBanner();
        Play(5);
        EXPECT_EQ(Banners().size(), 1U);
    }
    EXPECT_FALSE(first);
}

TEST_F(AdAdapterTest, NativeViewKeepsItsPlaceholderUnlessItGetsAnAd) {
    services.ads[Kind::Native] = Outcome::NoFill;
    services.remote.values = {{"Remote_NativeAd", "1"}};
    Boot();
    GameObject& view = Instantiate({"ads/panels/NativeAd"});
    const GameObject& filled = *view.Find("adsLoaded");
    // The fill returns after the view was created without one. The view still gives up on its own
    // request, so the ad that is ready after the wait has not been taken by it.
    services.ads[Kind::Native] = Outcome::Complete;
    Play(11);
    EXPECT_FALSE(filled.ActiveSelf());
    ASSERT_TRUE(Hub().IsNativeAdAvailable()) << "giving up asks for more";

    view.SetActive(false);
    Rules().ReloadAllNativeAdBanner();
    Play(1);
    EXPECT_EQ(view.Find("headline")->Require<Text>().GetText(), "") << "a view that is off takes no ad";

    view.SetActive(true);
    // Once switched on, the view takes the ad between 0.4 and 0.7, so both sides of that delay are
    // checked.
    Play(0.4f);
    EXPECT_FALSE(filled.ActiveSelf());
    Play(0.3f);
    EXPECT_TRUE(filled.ActiveSelf());
    EXPECT_NE(view.Find("headline")->Require<Text>().GetText(), "");
}

TEST_F(AdAdapterTest, OnlyConsentIsPassedOnAsConsentAndTheAdsStartAnyway) {
    using Form = AdScript::ConsentOutcome;
    struct Case {
        const char* stored;
        Form form;
        bool consent;
    };
    // A stored "1~77" counts as consent even with a form set to decline, while "abc" with the same
    // form does not. With nothing stored, an error of the form counts as no consent.
    const Case cases[] = {{nullptr, Form::Accept, true}, {nullptr, Form::Decline, false},
                          {nullptr, Form::Error, false}, {"1~", Form::Accept, true},
                          {"abc", Form::Decline, false}, {"1~77", Form::Decline, true}};
    // Opened before the first boot so that it covers all the cases; two of the stored texts
    // contain "1~", which must not turn up in the log.
    const LogCapture log;
    for (const Case& test : cases) {
        Reinstall();
        if (test.stored != nullptr) Prefs::SetString(Consent::kAdditionalConsentKey, test.stored);
        services.ads.consent = test.form;
        Boot();
        // Subtracting the array from the element's address gives the case number, which works
        // because test is a reference into the array.
        EXPECT_EQ(HouseMediation::PassedConsent(), test.consent) << "case " << &test - cases;
        EXPECT_TRUE(Rules().IsInterstitialReady());
    }
    EXPECT_TRUE(log.Mentions("Consent: Start"));
    EXPECT_FALSE(log.Mentions("1~"));
}

}  // namespace
}  // namespace slurpkin
