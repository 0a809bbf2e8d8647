/*
 * Tests the hub as a running service: the internet check, the guard against a second hub, the
 * release of data on low memory and the reminders set at each pause. Boot brings the hub up on
 * substitutes for the network, the clock, the phone and the reminder service. The tests change
 * those, let time play and then read what was asked, stored or scheduled.
 */
#include "core/services/LocalNotificationManager.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

/// Hosts and pages that answer as the test says, and a list of what was asked.
class PatchyNetwork final : public Network {
public:
    bool IsReachable() const override { return true; }
    Answer<int> Ping(const std::string& host) override {
        asked.push_back(host);
        // A default Answer stays without a result, like a host that never replies, while Given is
        // complete at once.
        return pingTimes.contains(host) ? Answer<int>::Given(pingTimes[host]) : Answer<int>();
    }
    Answer<std::size_t> Probe(const std::string& url) override {
        asked.push_back(url);
        // Three behaviours: the hanging page never answers, the live one answers with 2, and
        // others answer at once with 0, which counts as a failure.
        return url == hangingPage ? Answer<std::size_t>() : Answer<std::size_t>::Given(url == livePage ? 2 : 0);
    }

    std::map<std::string, int> pingTimes;
    std::string livePage;
    std::string hangingPage;
    std::vector<std::string> asked;
    // Declared last, so it is set up after the members above and taken down before them.
    Provided<Network> provided{*this};
};

using MasterControlTest = HubTest;

TEST_F(MasterControlTest, InternetCheckPingsTheFastestHostAndThenTriesEachSiteInTurn) {
    services.settings.pingHosts = {"silent", "fast", "slow"};
    services.settings.plainSite = "plain";
    services.settings.secureSite = "secure";
    services.settings.timeService = "time";
    const std::string timePage = "time/api/json/utc/now";
    PatchyNetwork network;
    network.pingTimes = {{"fast", 10}, {"slow", 80}};
    Boot();
    // Gives the hub time to ping all three hosts and settle on the quickest, 10 against 80, with
    // one that never answers. The checks below then ping only `fast`.
    Play(6);

    const auto check = [&](bool expected, const std::vector<std::string>& asked) {
        network.asked.clear();
        std::vector<bool> answers;
        Hub().CheckInternet([&](bool online) { answers.push_back(online); });
        // Long enough for a page that never answers to be given up. Comparing with a list of one
        // also proves that the callback ran exactly once.
        Play(8);
        EXPECT_EQ(answers, std::vector{expected});
        EXPECT_EQ(network.asked, asked);
        EXPECT_EQ(Prefs::HasKey("TrackingOffDay"), !expected);
    };
    // The ping succeeds but no page is live, so the check goes through all of them, the secure
    // site twice, and fails. isConnected is true all the same: it follows the ping, not the pages.
    check(false, {"fast", "plain", "secure", "secure", timePage});
    EXPECT_TRUE(Hub().isConnected);
    network.livePage = timePage;
    check(true, {"fast", "plain", "secure", "secure", timePage});
    network.livePage = "plain";
    check(true, {"fast", "plain"});
    // A page that hangs must not end the check; it is given up and the secure site is tried next.
    network.hangingPage = "plain";
    network.livePage = "secure";
    check(true, {"fast", "plain", "secure"});
    // Without an answer to the ping no page is tried, and isConnected drops to false.
    network.pingTimes.clear();
    check(false, {"fast"});
    EXPECT_FALSE(Hub().isConnected);
}

TEST_F(MasterControlTest, ASecondHubGoesAwayWithoutCountingALaunch) {
    Boot();
    const Ref<MasterControl> first = MasterControl::Instance;
    const Ref<GameObject> second = &Instantiate({"core/services/MasterControl"});
    Play(0.1f);
    EXPECT_FALSE(second);
    EXPECT_EQ(MasterControl::Instance, first);
    // The first hub counted this launch; the second has to leave before it adds another.
    EXPECT_EQ(Prefs::GetInt("QuitTime"), 1);
}

TEST_F(MasterControlTest, LowMemoryLetsGoOfTheDataThatNothingHolds) {
    Boot();
    AssetStore& assets = Engine::Current().Assets();
    const auto held = assets.Table("play/drink/cups");
    // The pointer returned here is gone at the end of the statement, so from then on only the
    // store can keep this table alive.
    const std::weak_ptr<const DataNode> unheld = assets.Table("play/drink/straws");
    Engine::Current().ReportLowMemory();
    EXPECT_TRUE(unheld.expired());
    // The same pointer comes back, so the held table was kept and not loaded a second time.
    EXPECT_EQ(assets.Table("play/drink/cups"), held);
}

TEST_F(MasterControlTest, RemindersAreRescheduledOnEachPauseAndNeverFireAtNight) {
    Boot();
    const auto& scheduled = services.reminders.Scheduled();
    // The first reminder comes two hours after the pause unless that falls in the night, when it
    // moves to ten o'clock with the minutes kept: 8:05 gives 10:05, but 7:59 would give 9:59 and
    // becomes 10:59. A pause at 22:30 reaches past midnight, so it fires on the next day.
    const std::pair<DateTime, DateTime> firstReminders[] = {{{2026, 3, 10, 1, 25}, {2026, 3, 10, 10, 25}},
                                                            {{2026, 3, 10, 7, 59}, {2026, 3, 10, 10, 59}},
                                                            {{2026, 3, 10, 8, 5}, {2026, 3, 10, 10, 5}},
                                                            {{2026, 3, 10, 22, 30}, {2026, 3, 11, 10, 30}}};
    for (const auto& [pausedAt, firesAt] : firstReminders) {
        services.clock.Set(pausedAt);
        engine->SetPaused(true);
        engine->SetPaused(false);
        // Still eight after each further pause, so the new reminders replace the former ones and
        // don't pile up.
        ASSERT_EQ(scheduled.size(), 8U);
        EXPECT_EQ(scheduled.at(0).fireTime.ToString(), firesAt.ToString());
    }
    // Counted from the last pause, 10 March at 22:30: the eighth comes 28 days later at the same
    // time of day.
    EXPECT_EQ(scheduled.at(7).fireTime, DateTime(2026, 4, 7, 22, 30));
}

TEST_F(MasterControlTest, AtMostEightRemindersAndNoEmojiOnOldSystems) {
    const std::string nine = "[a, b, c, d, e, f, g, h, i]";
    auto& manager = Build("LocalNotificationManager: {notiTitleTexts: " + nine + ", notiTexts: " + nine + "}")
                        .Require<LocalNotificationManager>();
    RunFrames(1);
    manager.SetNotification();
    EXPECT_EQ(services.reminders.Scheduled().size(), 8U);
    // The given text is a single letter, so anything longer shows that something was added to it.
    EXPECT_GT(services.reminders.Scheduled().at(0).text.size(), 1U);

    services.phone.operatingSystem = "OS 5.1.1";
    manager.SetNotification();
    // Both lists hold the same letters, so text and title are equal only if nothing was added on
    // this system.
    for (const auto& [id, reminder] : services.reminders.Scheduled()) EXPECT_EQ(reminder.text, reminder.title);
}

}  // namespace
}  // namespace slurpkin
