/*
 * Tests small components one at a time: the random look, the pointer in world units, the tube
 * under a finger and two logging aids. Each is built from a template, given scripted pointer input
 * and run for a few frames before its state or the log is read. The input tests share a camera
 * whose scale turns pixels into world units by simple division.
 */
#include <set>
#include <string>

#include "core/kit/TouchHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Input.h"
#include "platform/LogCapture.h"
#include "play/drink/TubeController.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

/// The kit's smallest pieces, each in a template of its own, as a scene would hold them.
class SmallPartsTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{540, 960};
    // A camera of half-height 5 over a screen 1920 pixels high: 192 pixels to a world unit. Pixels count up from the
    // bottom left.
    static constexpr float kPixelsPerUnit = 192;

    void BuildCamera() { Build("{name: camera, Camera: {orthographicSize: 5}}"); }
};

TEST_F(SmallPartsTest, EachCopyOfATemplateShowsOneOfItsLooks) {
    const std::set<std::string> looks{"ui/icons/coin", "ui/icons/gem", "ui/icons/heart"};
    std::set<std::string> seen;
    // If the three looks are equally likely, the chance that one is missing after forty copies is
    // below one in a million.
    for (int i = 0; i < 40; ++i) {
        GameObject& copy = Build(
            "{SpriteRenderer: {}, RandomSprite: {main: $self, sprites: [ui/icons/coin, ui/icons/gem, "
            "ui/icons/heart]}}");
        const Sprite& sprite = copy.Require<SpriteRenderer>().sprite;
        ASSERT_TRUE(sprite);
        ASSERT_TRUE(looks.contains(sprite.Key())) << sprite.Key();
        seen.insert(sprite.Key());
    }
    EXPECT_EQ(seen, looks);
}

TEST_F(SmallPartsTest, ThePointerIsFoundInTheWorld) {
    BuildCamera();
    Build("{TouchHandler: {}}");
    RunFrames(1);
    // The middle of the screen is the world's origin. A pointer 192 pixels to the right is at 1,
    // one 384 pixels up is at 2, and the corner lies at -540 / 192 = -2.8125 and -960 / 192 = -5.
    const struct {
        Vec2 pixels;
        Vec2 world;
    } cases[] = {{kMiddle, {0, 0}}, {{540 + 192, 960}, {1, 0}}, {{540, 960 + 384}, {0, 2}}, {{0, 0}, {-2.8125f, -5}}};
    for (const auto& [pixels, world] : cases) {
        Input::MovePointer(pixels);
        // The position is read after a frame has run with the pointer in its new place.
        RunFrames(1);
        const Vec2 found = TouchHandler::GetMousePosition();
        EXPECT_NEAR(found.x, world.x, 1e-3f) << pixels.x << "," << pixels.y;
        EXPECT_NEAR(found.y, world.y, 1e-3f) << pixels.x << "," << pixels.y;
    }
}

TEST_F(SmallPartsTest, ATubeKnowsWhileTheFingerIsHeldOnIt) {
    BuildCamera();
    // The collider has a radius of 1 around the origin, so a press in the middle of the screen
    // lands on it.
    const TubeController& tube = Build("{Collider: {radius: 1}, TubeController: {}}").Require<TubeController>();
    RunFrames(1);
    Input::PressPointer(kMiddle);
    RunFrames(2);
    EXPECT_TRUE(tube.isSpawn);
    Input::ReleasePointer(kMiddle);
    RunFrames(2);
    EXPECT_FALSE(tube.isSpawn);

    // Held, then dragged off it.
    Input::PressPointer(kMiddle);
    RunFrames(2);
    EXPECT_TRUE(tube.isSpawn);
    // Three units to the side is well outside the radius of 1. The tube must let go although the
    // finger is still down.
    Input::MovePointer({kMiddle.x + 3 * kPixelsPerUnit, kMiddle.y});
    RunFrames(2);
    EXPECT_FALSE(tube.isSpawn);
    Input::ReleasePointer({kMiddle.x + 3 * kPixelsPerUnit, kMiddle.y});
    RunFrames(1);
}

TEST_F(SmallPartsTest, TheDebuggingAidsSpeakOnlyWhenTheyAreMeantTo) {
    BuildCamera();
    LogCapture log;
    GameObject& ticking = Build("{TestUpdate: {}}");
    Build("{Collider: {radius: 1}, TouchListener: {}}");
    RunFrames(3);
    // Counts only lines that equal the text in full, so other log output cannot disturb the
    // numbers.
    const auto count = [&log](std::string_view text) { return std::ranges::count(log.lines, std::string(text)); };
    // At least one line in three frames is enough here; the test sets no rate.
    EXPECT_GE(count("ecececec"), 1);
    EXPECT_EQ(count("HOHOHO"), 0);

    // Gone, it is no longer updated.
    ticking.Destroy();
    // One frame passes before the count is taken, so a line logged while the object is going away
    // does no harm.
    RunFrames(1);
    const auto ticks = count("ecececec");
    RunFrames(3);
    EXPECT_EQ(count("ecececec"), ticks);

    // Press and release fall between the same two frames, and the touch must still be reported
    // exactly once.
    Input::PressPointer(kMiddle);
    Input::ReleasePointer(kMiddle);
    RunFrames(2);
    EXPECT_EQ(count("HOHOHO"), 1);
}

}  // namespace
}  // namespace slurpkin
