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
        size_t untapped;
        bool stuck;
    };
    for (const Case& test :
         {Case{100, 0, false}, Case{125, 1, false}, Case{125, 0, true}, Case{590, 30, false}, Case{610, 30, true}}) {
        StuckWatch watch;
        watch.Begin(kCalendar, 0);
        EXPECT_EQ(watch.Judge(test.seconds, [&] { return test.untapped; }).has_value(), test.stuck)
            << test.seconds << " s with " << test.untapped << " untapped";
    }
}

TEST(StuckWatch, StartsAgainWhenThePanelsChange) {
    StuckWatch watch;
    watch.Begin(kCalendar, 0);
    watch.Tapped("close");
    EXPECT_FALSE(watch.See(kCalendar, 40));
    EXPECT_TRUE(watch.WasTapped("close"));
    EXPECT_TRUE(watch.IsRestless(40));

    EXPECT_TRUE(watch.See({"CelendarPanel", "DailyChallengePanel"}, 50));
    EXPECT_FALSE(watch.WasTapped("close"));
    EXPECT_FALSE(watch.IsRestless(70));
    EXPECT_FALSE(watch.Judge(160, [] { return size_t{0}; }).has_value());
    EXPECT_TRUE(watch.Judge(180, [] { return size_t{0}; }).has_value());
}

}  // namespace
}  // namespace slurpkin::playtest
