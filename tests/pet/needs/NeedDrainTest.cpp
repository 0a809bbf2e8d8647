/*
 * Checks how the four saved needs fall with the time away. A test saves drain times and needs
 * through PrefInfo, calls ApplyDrain with the elapsed seconds and reads the needs back. ApplyDrain
 * also returns them as whole numbers.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/saved/PrefInfo.h"
#include "pet/needs/NeedDrain.h"
#include "platform/TestDevice.h"

namespace slurpkin {
namespace {

class NeedDrainTest : public testing::Test, protected TestDevice {
protected:
    void SetNeeds(float value) {
        for (int need = 0; need < 4; ++need) PrefInfo::SetEmoBuilding(need, value);
    }
    // The order of the parameters is the order of the need indices, from 0 for play to 3 for
    // energy.
    void SetDrainTimes(int play, int food, int clean, int energy) {
        const int seconds[] = {play, food, clean, energy};
        for (int need = 0; need < 4; ++need) PrefInfo::SetCoolDownEmo(need, seconds[need]);
    }
};

struct Case {
    const char* what;
    float start;
    double elapsed;
    std::array<float, 4> expected;
};

// A need loses 100 points over its drain time. After 12 s that is 20 points at 60 s, 30 at 40 s
// and 40 at 30 s. Negative time fills the needs by the same rule, up to 100.
TEST_F(NeedDrainTest, TheNeedsFallByTheirOwnDrainTimes) {
    const Case cases[] = {
        {"12 s away", 80, 12, {60, 60, 50, 40}},
        {"longer than a drain time", 80, 90, {0, 0, 0, 0}},
        {"no time", 55, 0, {55, 55, 55, 55}},
        {"a clock set back 30 s", 50, -30, {100, 100, 100, 100}},
        {"a clock set back 6 s", 50, -6, {60, 60, 65, 70}},
    };
    for (const Case& c : cases) {
        SetDrainTimes(60, 60, 40, 30);
        SetNeeds(c.start);
        ApplyDrain(c.elapsed);
        for (int need = 0; need < 4; ++need) {
            EXPECT_FLOAT_EQ(PrefInfo::EmoBuilding(need), c.expected[need]) << c.what << ", need " << need;
        }
    }
}

TEST_F(NeedDrainTest, ADropIsAtMostAWholeNeed) {
    EXPECT_FLOAT_EQ(DrainDrop(90, 60), 100);
    EXPECT_FLOAT_EQ(DrainDrop(30, 60), 50);
}

TEST_F(NeedDrainTest, ALeaveTimeCenturiesAheadOfTheClockFillsTheNeedsAndNoMore) {
    SetDrainTimes(60, 60, 40, 30);
    SetNeeds(50);
    // About -2.5e11 seconds, which would add some 8e11 points to the last need. That is more than
    // an int holds, so the limit has to come before the conversion.
    const double yearsBack = (DateTime(2026, 3, 10) - DateTime(9999, 12, 31)).TotalSeconds();
    EXPECT_EQ(ApplyDrain(yearsBack), (std::array<int, 4>{100, 100, 100, 100}));
    EXPECT_FLOAT_EQ(PrefInfo::EmoBuilding(3), 100);
}

TEST_F(NeedDrainTest, AMissingOrBrokenDrainTimeIsItsDefaultAndNeverMakesNaN) {
    // Zero would divide by zero and a negative time would turn the drain round, so both give way
    // to the defaults of 60, 60, 40 and 30.
    SetDrainTimes(0, -5, 0, 0);
    PrefInfo::SetCoolDownEmo(3, 0);
    EXPECT_EQ(DrainSeconds(0), 60);
    EXPECT_EQ(DrainSeconds(1), 60);
    EXPECT_EQ(DrainSeconds(2), 40);
    EXPECT_EQ(DrainSeconds(3), 30);
    SetNeeds(80);
    const std::array<int, 4> whole = ApplyDrain(6);
    for (int need = 0; need < 4; ++need) EXPECT_FALSE(std::isnan(PrefInfo::EmoBuilding(need)));
    EXPECT_EQ(whole, (std::array<int, 4>{70, 70, 65, 60}));
}

}  // namespace
}  // namespace slurpkin
