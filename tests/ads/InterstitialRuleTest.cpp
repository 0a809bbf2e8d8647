/*
 * Pins down when an interstitial may be shown and how a request changes that. A game count and
 * saved moments decide the answers, so the tests write them directly, move the scripted clock, and
 * ask either the rule through Allows or the whole path through ShowInterstitialAd. Tables and
 * remote values must be in place before Boot, while the game count and the saved moments are set
 * after it. The last test plays a long run on the shipped configuration.
 */
#include "ads/rules/AdKeys.h"
#include "core/saved/PrefInfo.h"
#include "engine/scene/Time.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

enum class Request { Common, KitchenResult, ItemList };

class InterstitialRuleTest : public HubTest {
protected:
    // Common passes (false, true, false), KitchenResult (false, true, true) and ItemList (false,
    // false, false).
    static bool Allows(Request request) {
        return Rules().isAllowShowInter(false, request != Request::ItemList, request == Request::KitchenResult);
    }
    int Shown() const { return services.reports.Count("ADS_INTERSTITIAL"); }
};

TEST_F(InterstitialRuleTest, DecidesByGamesAndSeconds) {
    struct Case {
        Request request;
        int games;
        int intervalAge;
        int listAge;
        bool allowed;
    };
    // The rows sit on both sides of each limit, and reaching one limit is enough. Common needs 45
    // seconds or 26 games, KitchenResult 45 seconds or 3 games, ItemList 6 games or 16 seconds
    // since the list was opened. An interval age of 999 does not help ItemList, and a start 100
    // seconds in the future counts as not over.
    const Case cases[] = {
        {Request::Common, 0, 44, 99, false},     {Request::Common, 0, 45, 0, true},
        {Request::Common, 25, 0, 99, false},     {Request::Common, 26, 0, 0, true},
        {Request::Common, 0, -100, 0, false},    {Request::KitchenResult, 2, 44, 99, false},
        {Request::KitchenResult, 3, 0, 0, true}, {Request::KitchenResult, 0, 45, 0, true},
        {Request::ItemList, 5, 999, 15, false},  {Request::ItemList, 6, 0, 0, true},
        {Request::ItemList, 0, 0, 16, true},
    };
    Boot();
    EXPECT_TRUE(Allows(Request::Common)) << "the interval counts as over at a start";
    // A fixed moment keeps the ages exact, so that 44 and 45 seconds stay apart.
    services.clock.Set({2026, 3, 10, 13});
    for (const Case& test : cases) {
        Rules().countGame = test.games;
        Prefs::SetDate(AdKeys::kIntervalStart, Now().AddSeconds(-test.intervalAge));
        Prefs::SetDate(AdKeys::kItemListOpened, Now().AddSeconds(-test.listAge));
        EXPECT_EQ(Allows(test.request), test.allowed) << "case " << &test - cases;
    }

    Rules().countGame = 0;
    // The last row left the interval starting now and the games are back at 0, so time alone
    // decides: after SetRewardUser the limit is 75 seconds where it was 45.
    Rules().SetRewardUser();
    services.clock.Advance(74);
    EXPECT_FALSE(Allows(Request::Common));
    services.clock.Advance(1);
    EXPECT_TRUE(Allows(Request::Common));
}

TEST_F(InterstitialRuleTest, NothingIsQueuedWhileAdsAreOffOrPaused) {
    const std::function<void()> obstacles[] = {
        [] { Hub().adsState = AdsState::UnlockAll; },
        [] { Hub().adsState = AdsState::AdsTest; },
        [] { PrefInfo::SetAd(false); },
        [] { Prefs::SetDate("MinTimeAllowInterAd", Now().AddMinutes(1)); },
    };
    for (const auto& obstacle : obstacles) {
        Reinstall();
        Boot();
        // 100 games are more than any limit asks for, so a refusal can come from the obstacle
        // alone.
        Rules().countGame = 100;
        obstacle();
        EXPECT_FALSE(Hub().ShowInterstitialAd(nullptr, true, false)) << "obstacle " << &obstacle - obstacles;
    }
}

TEST_F(InterstitialRuleTest, AnyTextInAnyTableAnswersFalse) {
    // A table that does not parse stops the load there, so each rule that needs it or a later table says no.
    const auto anyRule = [] {
        return Allows(Request::Common) || Allows(Request::ItemList) || Rules().isAllowFirstOpen(9);
    };
    // Common is left out, since these predicates cover just the rules that need the table in
    // question or a later one.
    const auto itemListOrOpen = [] { return Allows(Request::ItemList) || Rules().isAllowFirstOpen(9); };
    const auto appOpen = [] { return Rules().isAllowFirstOpen(9) || Rules().isAllowTabOpen(9); };
    const std::pair<const char*, std::function<bool()>> tables[] = {
        {"AdSetting_level", anyRule}, {"AdSetting_play", anyRule},   {"AdSetting_time_normal", anyRule},
        {"Remote_Session", anyRule},  {"Remote_InterRule", anyRule}, {"Remote_InterRule2", itemListOrOpen},
        {"TimeCoolDown", appOpen},    {"Open_ADS", appOpen},
    };
    // A number of 100,000 digits fits no integer type, so it has to be refused like text that is
    // no number.
    const std::string longText(100'000, '9');
    for (const auto& [key, passes] : tables) {
        for (const std::string& text : {std::string(), std::string("1,,2"), std::string("soon"), longText}) {
            Reinstall();
            Prefs::SetString(key, text);
            Boot();
            EXPECT_FALSE(passes()) << key << " '" << text.substr(0, 9) << "'";
        }
    }

    // So does a saved moment that cannot be read.
    const std::pair<std::string_view, std::function<bool()>> moments[] = {
        {AdKeys::kIntervalStart, [] { return Allows(Request::Common) || Allows(Request::ItemList); }},
        {AdKeys::kItemListOpened, [] { return Allows(Request::ItemList); }},
        {AdKeys::kLastOpenAd, [] { return Rules().isAllowTabOpen(9); }},
    };
    for (const auto& [key, passes] : moments) {
        Reinstall();
        Boot();
        // Written after the boot, unlike the tables, because the rule reads the moment when it is
        // asked.
        Prefs::SetString(key, "soon");
        EXPECT_FALSE(passes()) << key;
    }

    Reinstall();
    // Lists that hold a single number are answered with no as well.
    services.remote.values = {{"Remote_InterRule", "1"}, {"Remote_InterRule2", "5"}, {"Open_ADS", "1"}};
    Boot();
    EXPECT_FALSE(Allows(Request::Common) || Allows(Request::ItemList) || Rules().isAllowTabOpen(9));

    Reinstall();
    // This is the largest signed 32-bit value. Adding to it in that width would overflow, and a
    // wrapped, negative interval would count as over and let the ad through.
    services.remote.values = {{"AdSetting_time_normal", "2147483647"}, {"AdSetting_time_reward", "2147483647"}};
    Boot();
    Rules().SetRewardUser();
    EXPECT_FALSE(Allows(Request::Common));
}

TEST_F(InterstitialRuleTest, TheCoolDownsGoToThePetsFourNeedsAndNoFurther) {
    // Counting from 0, index 3 is the fourth value, 8; the fifth, 9, must leave no key behind.
    services.remote.values = {{"TimeCoolDown", "5,6,7,8,9"}};
    Boot();
    EXPECT_EQ(PrefInfo::GetCoolDownEmo(3), 8);
    EXPECT_FALSE(Prefs::HasKey("CoolDownEmo4"));
}

TEST_F(InterstitialRuleTest, OnlyAnAnswerRestartsTheInterval) {
    struct Case {
        AdScript::Outcome outcome;
        bool answered;
        const char* event;
    };
    for (const Case& test : {Case{AdScript::Outcome::Complete, true, "ADS_INTERSTITIAL"},
                             Case{AdScript::Outcome::NoFill, true, "ADS_Inter_NOFILL"},
                             Case{AdScript::Outcome::Fail, false, "ADS_Inter_ShowFail"}}) {
        SCOPED_TRACE(test.event);
        Reinstall();
        Boot();
        services.ads[AdScript::Kind::Interstitial] = test.outcome;
        // Seven games are below the 26 that Common needs, so the final Allows depends on the
        // interval alone: over since the boot after a failed show, just restarted after an answer.
        // Having no ad to show counts as an answer too.
        Rules().countGame = 7;
        ASSERT_TRUE(Hub().ShowInterstitialAd(nullptr, true, false));
        Play(0.5f);
        // The game stands still while an ad is on screen, and the later check sees it running
        // again.
        EXPECT_EQ(Time::Scale(), test.outcome == AdScript::Outcome::Complete ? 0 : 1);
        Play(3);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(services.reports.Count(test.event), 1);
        EXPECT_EQ(Shown(), test.outcome == AdScript::Outcome::Complete ? 1 : 0);
        EXPECT_EQ(Rules().countGame, test.answered ? 0 : 7);
        EXPECT_EQ(Allows(Request::Common), !test.answered);
    }
}

TEST_F(InterstitialRuleTest, AQueuedOneIsDroppedWhenAPauseIsBoughtMeanwhile) {
    Boot();
    ASSERT_TRUE(Hub().ShowInterstitialAd(nullptr, true, false));
    // The pause begins after the request was accepted, so being allowed at that time is not
    // enough: the permission has to hold when the ad is due.
    Prefs::SetDate("MinTimeAllowInterAd", Now().AddSeconds(2));
    Play(6);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(InterstitialRuleTest, ShippedPacingSparesThreeDrinksAndThenShowsOneInAboutFourMinutes) {
    services.remote.Serve(ShareFolder() + "/config/remote.json");
    Boot();
    const DateTime start = Now();
    const auto ask = [&](bool isCommon) {
        // The wait lets an accepted ad appear and close before the next request.
        if (Hub().ShowInterstitialAd(nullptr, isCommon, false)) Play(2.5f);
    };
    // A drink takes a minute: seven tabs with a pick or two on each, and then a look round the house.
    for (int drink = 1; drink <= 40; ++drink) {
        ++Rules().countGame;
        for (int tab = 0; tab < 7; ++tab) {
            Prefs::SetDate(AdKeys::kItemListOpened, Now());
            Rules().countGame += 1 + tab % 2;
            services.clock.Advance(6);
            ask(false);
            ++Rules().countGame;
        }
        // Checked before this drink's own common request, so it covers the tabs of three drinks
        // and the requests that followed the first two.
        if (drink == 3) EXPECT_EQ(Shown(), 0);
        ask(true);
        for (int room = 0; room < 3; ++room) {
            services.clock.Advance(6);
            ask(false);
        }
    }
    // About 40 minutes pass, so 9 to 11 ads are accepted: 40 / 9 is 4.4 and 40 / 11 is 3.6, while
    // 8 or 12 would fall outside.
    EXPECT_NEAR((Now() - start).TotalMinutes() / Shown(), 4, 0.6);
}

}  // namespace
}  // namespace slurpkin
