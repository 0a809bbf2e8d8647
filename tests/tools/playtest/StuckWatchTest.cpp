#include <gmock/gmock.h>

#include "playtest/StuckWatch.h"

namespace slurpkin::playtest {
namespace {

const std::vector<std::string> kCalendar{"CelendarPanel"};

// The calendar's close stands among some forty day cells: a minute or two without a change is no proof of being stuck
// while the close is still untried.
TEST(StuckWatch, JudgesStuckOnlyWhenNothingIsLeftToTry) {
    struct Case {
        double seconds;
        bool closeTapped;
        bool stuck;
    };
    for (const Case& test : {Case{100, true, false}, Case{125, false, false}, Case{125, true, true},
                             Case{590, false, false}, Case{610, false, true}}) {
        StuckWatch watch;
        watch.Begin(kCalendar, 0);
        watch.LookAt({"day 1", "day 2", "close"}, 0);
        watch.Tapped("day 1");
        watch.Tapped("day 2");
        if (test.closeTapped) watch.Tapped("close");
        EXPECT_EQ(watch.Judge(test.seconds).has_value(), test.stuck)
            << test.seconds << " s, the close " << (test.closeTapped ? "tapped" : "untried");
    }
}

// In a dark room only the lamp, the pet and the walls can be tapped; the lamp brings the house's menu back.
TEST(StuckWatch, TriesEverythingAgainOnceTheScreenLooksDifferent) {
    const std::set<std::string> dark{"lamp", "pet"};
    StuckWatch watch;
    watch.Begin({}, 0);
    watch.LookAt(dark, 0);
    watch.Tapped("lamp");
    watch.Tapped("pet");
    watch.LookAt({"lamp", "pet", "shop"}, 10);
    watch.LookAt(dark, 20);
    EXPECT_FALSE(watch.WasTapped("lamp"));
    EXPECT_FALSE(watch.Judge(130).has_value());
    watch.Tapped("lamp");
    watch.Tapped("pet");
    EXPECT_TRUE(watch.Judge(130).has_value());
}

// A video that has just come up over a long stay in the house has nothing to tap until it ends.
TEST(StuckWatch, GivesANewLookItsTime) {
    StuckWatch watch;
    watch.Begin({}, 0);
    watch.LookAt({"room"}, 0);
    watch.LookAt({}, 125);
    EXPECT_FALSE(watch.Judge(130).has_value());
    EXPECT_TRUE(watch.Judge(160).has_value());
}

TEST(StuckWatch, StartsAgainWhenThePanelsChange) {
    StuckWatch watch;
    watch.Begin(kCalendar, 0);
    watch.LookAt({"close"}, 0);
    watch.Tapped("close");
    EXPECT_FALSE(watch.See(kCalendar, 40));
    EXPECT_TRUE(watch.WasTapped("close"));
    EXPECT_TRUE(watch.IsRestless(40));

    EXPECT_TRUE(watch.See({"CelendarPanel", "DailyChallengePanel"}, 50));
    EXPECT_FALSE(watch.WasTapped("close"));
    EXPECT_FALSE(watch.IsRestless(70));
    EXPECT_FALSE(watch.Judge(160).has_value());
    EXPECT_TRUE(watch.Judge(180).has_value());
}

}  // namespace
}  // namespace slurpkin::playtest
