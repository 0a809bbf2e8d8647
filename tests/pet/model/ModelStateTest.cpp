/*
 * Checks the pure rules that turn the pet's needs, a countdown and the phone's tilt into what is
 * shown or felt. They are static functions called with plain values, so no scene is built.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "pet/building/GyroController.h"
#include "pet/model/ModelController.h"
#include "pet/needs/CoolDownPanel.h"
#include "pet/needs/EmoBar.h"

namespace slurpkin {
namespace {

// Play is looked at first: 69.9 gives sad even at full energy, while 70 is enough. Only then can
// low energy make the pet sleepy.
TEST(ModelStateTest, TheMoodComesFromPlayThenEnergy) {
    struct Case {
        float play, energy;
        const char* expected;
    };
    for (const Case& c :
         {Case{80, 65, "sleepy1"}, Case{69.9f, 100, "sad"}, Case{70, 70, "idle"}, Case{10, 10, "sad"}}) {
        EXPECT_EQ(ModelController::StateAnimation(c.play, c.energy), c.expected) << c.play << ", " << c.energy;
    }
}

TEST(ModelStateTest, DirtDeepensAsTheCleanNeedFalls) {
    struct Case {
        float clean;
        int level;
    };
    for (const Case& c : {Case{100, 1}, Case{50, 1}, Case{45, 2}, Case{20, 2}, Case{19, 3}, Case{0, 3}}) {
        EXPECT_EQ(ModelController::GetState(c.clean), c.level) << c.clean;
    }
}

// The bar shows the average shortfall: four needs at 60 each lack 40 of 100, which fills it to
// 0.4.
TEST(ModelStateTest, EachEmptyNeedFillsAQuarterOfTheAngerBar) {
    EXPECT_FLOAT_EQ(EmoBar::NeedsFill({100, 100, 0, 0}), 0.5f);
    EXPECT_FLOAT_EQ(EmoBar::NeedsFill({0, 0, 0, 0}), 1);
    EXPECT_FLOAT_EQ(EmoBar::NeedsFill({100, 100, 100, 100}), 0);
    EXPECT_FLOAT_EQ(EmoBar::NeedsFill({60, 60, 60, 60}), 0.4f);
}

TEST(ModelStateTest, TheCountdownReadsInMinutesAndSeconds) {
    EXPECT_EQ(CoolDownPanel::CountdownText(90), "Wait for 01:30");
    EXPECT_EQ(CoolDownPanel::CountdownText(75), "Wait for 01:15");
    EXPECT_EQ(CoolDownPanel::CountdownText(3), "Wait for 00:03");
    // A countdown that has run past its end reads as zero.
    EXPECT_EQ(CoolDownPanel::CountdownText(-2), "Wait for 00:00");
}

TEST(ModelStateTest, TiltLeansTheGravityAtFullStrength) {
    const Vec2 upright = GyroController::GravityTarget({0, -1});
    EXPECT_FLOAT_EQ(upright.x, 0);
    EXPECT_FLOAT_EQ(upright.y, -9.8f);
    const Vec2 flat = GyroController::GravityTarget({0.3f, 0.05f});
    EXPECT_LT(flat.y, 0) << "only a phone turned upside down makes things fall up";
    // Held at 45 degrees the downward part counts as upright, so the lean is a little less than the tilt.
    const Vec2 tilted = GyroController::GravityTarget({-0.7071f, -0.7071f});
    // The length is the root of 0.5 + 1, about 1.225, so x comes to about -5.66, where the bare
    // tilt would give -6.93.
    EXPECT_NEAR(tilted.x, -0.7071f / std::sqrt(0.5f + 1) * 9.8f, 0.001f);
    EXPECT_NEAR(glm::length(tilted), 9.8f, 0.001f);
    const Vec2 upsideDown = GyroController::GravityTarget({0, 1});
    EXPECT_FLOAT_EQ(upsideDown.y, 9.8f);
}

}  // namespace
}  // namespace slurpkin
