/*
 * Checks the kitchen scene's geometry: where pictures lie on the table, which bubble a tap picks,
 * and how the scene scales to the camera. The fixture makes the scene and sets up its table with
 * unit corners before each test, so expected places can be written as fractions of the table.
 * Moves take time, so the test that adds a picture runs the scene before it reads positions.
 */
#include "engine/render/SpriteRenderer.h"
#include "play/kitchen/BubbleControll.h"
#include "play/kitchen/BubbleTouchController.h"
#include "play/kitchen/KitchenGame.h"
#include "play/kitchen/TablePosManager.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

/// The kitchen scene as the game makes it, on a table whose corners are (0, 0) and (1, 1), so that a table point is
/// its own world point.
class KitchenSceneTest : public HubTest {
protected:
    KitchenSceneTest() {
        // Runs after the scene below is made, since members are initialised before the
        // constructor's body.
        scene.tableMan->Init({Vec2{0, 0}, Vec2{1, 1}});
        table = scene.tableMan.Get();
    }

    KitchenGame& scene = Instantiate({"play/kitchen/KitchenGame"}).Require<KitchenGame>();
    TablePosManager* table = nullptr;
};

TEST_F(KitchenSceneTest, EachCountOfPicturesHasItsLayoutWithTheNewestFirst) {
    const struct {
        int total;
        int index;
        Vec2 place;
    } cases[] = {
        // A first picture lands in the middle, and so does any number 1 asks for.
        {1, 0, {0.5f, 0.5f}},
        {2, 0, {0.25f, 0.5f}},
        {2, 1, {0.75f, 0.5f}},
        {3, 0, {0.25f, 0.35f}},
        {3, 1, {0.75f, 0.35f}},
        {3, 2, {0.5f, 0.85f}},
        {4, 0, {0.75f, 0.35f}},
        {4, 1, {0.25f, 0.35f}},
        {4, 2, {0.25f, 0.85f}},
        {4, 3, {0.75f, 0.85f}},
        {5, 0, {0.9f, 0.65f}},
        {5, 1, {0.65f, 0.3f}},
        {5, 2, {0.35f, 0.3f}},
        {5, 3, {0.1f, 0.65f}},
        {5, 4, {0.5f, 0.9f}},
        {6, 0, {0.9f, 0.65f}},
        {6, 1, {0.7f, 0.1f}},
        {6, 2, {0.3f, 0.1f}},
        {6, 3, {0.1f, 0.65f}},
        {6, 4, {0.5f, 1.0f}},
        {6, 5, {0.5f, 0.5f}},
        // Beyond the layouts: the near-left corner.
        {7, 0, {0, 0}},
        {0, 0, {0, 0}},
    };
    for (const auto& [total, index, place] : cases) {
        const Vec2 found = table->GetPosWithIndex(total, index);
        EXPECT_NEAR(found.x, place.x, 1e-5f) << total << " pictures, number " << index;
        EXPECT_NEAR(found.y, place.y, 1e-5f) << total << " pictures, number " << index;
    }
    // A new picture takes entry 0 of the layout it completes; the first one the middle.
    EXPECT_EQ(table->GetNewPos(0), Vec2(0.5f, 0.5f));
    // The argument is the number of pictures already there. With 2 the answer is the place listed
    // above as {3, 2}, and with 5 the one listed as {6, 5}.
    EXPECT_EQ(table->GetNewPos(2), Vec2(0.5f, 0.85f));
    EXPECT_EQ(table->GetNewPos(5), Vec2(0.5f, 0.5f));
    EXPECT_EQ(table->GetHanPos(), Vec2(0.5f, 1));
}

TEST_F(KitchenSceneTest, AThirdPickMakesRoomOnTheTable) {
    // Two blank sprites are enough, because only their number decides the layout.
    table->SetUp({Sprite{}, Sprite{}});
    EXPECT_EQ(table->Count(), 2);
    const SpriteRenderer& picked = *scene.bubbles[0]->Object().GetInChildren<SpriteRenderer>();
    table->DoDuplicateItem(picked);
    // Long enough for the first two pictures to slide to the row at 0.35 and for the new one to
    // reach its place.
    RunFor(1.5f);
    std::vector<Vec2> places;
    for (GameObject* copy : scene.tableMan->Object().Children()) {
        // Copies that are not in use stay under the table but inactive, so they are left out.
        if (copy->ActiveSelf()) places.push_back(copy->Position());
    }
    ASSERT_EQ(places.size(), 3);
    EXPECT_NEAR(places[0].x, 0.25f, 1e-4f);
    EXPECT_NEAR(places[0].y, 0.35f, 1e-4f);
    EXPECT_NEAR(places[1].x, 0.75f, 1e-4f);
    EXPECT_NEAR(places[2].y, 0.85f, 1e-4f);

    table->CloseAll();
    EXPECT_EQ(table->Count(), 0);
}

TEST_F(KitchenSceneTest, ATapPicksTheBubbleNearestAcrossTheScreen) {
    const std::vector<Ref<BubbleControll>>& bubbles = scene.bubbles;
    const float xs[] = {-2, 2, 0};
    for (int i = 0; i < 3; ++i) bubbles[i]->Object().SetPosition({xs[i], 1});
    scene.touchCtrl->SetBubble(bubbles);
    // The borders lie halfway between neighbours: -1 between the bubbles at -2 and 0, and 1
    // between those at 0 and 2.
    EXPECT_FLOAT_EQ(scene.touchCtrl->LeftX(), -1);
    EXPECT_FLOAT_EQ(scene.touchCtrl->RightX(), 1);

    // Only x counts; the taps are at height 0 and the bubbles at 1. A tap right on a border goes
    // to the bubble on its right: -1 picks the middle one and 1 the right one. With the middle
    // bubble hidden, the border between the other two is 0.
    const struct {
        bool middleOut;
        float x;
        int bubble;
    } cases[] = {{true, -1, 2}, {true, 1, 1},       {true, -1.01f, 0}, {true, 0.99f, 2},
                 {false, 0, 1}, {false, -0.01f, 0}, {false, -1, 0},    {false, 1.5f, 1}};
    for (const auto& [middleOut, x, bubble] : cases) {
        bubbles[2]->Object().SetActive(middleOut);
        EXPECT_EQ(scene.touchCtrl->GetClosetBubble({x, 0}), bubbles[bubble].Get())
            << (middleOut ? "three bubbles, x " : "two bubbles, x ") << x;
    }
}

TEST_F(KitchenSceneTest, TheSceneFitsACameraOfAnyHeight) {
    Build("{name: camera, Camera: {orthographicSize: 10}}");
    // Both scales are read before SetUp, which changes them.
    const Vec2 wall = scene.BG->LocalScale();
    const Vec2 counter = scene.table->LocalScale();
    scene.SetUp({Vec2{-1, -1}, Vec2{1, 1}});
    // A camera size of 10 doubles both scales, so they were made for a size of 5. The size is half
    // the view's height, which puts the bottom edge at -10.
    EXPECT_EQ(scene.BG->LocalScale(), wall * 2.0f);
    EXPECT_EQ(scene.table->LocalScale(), counter * 2.0f);
    // The worktop stands on the bottom edge of the view.
    EXPECT_FLOAT_EQ(scene.table->Position().y, -10);
    EXPECT_TRUE(scene.Object().ActiveSelf());
    EXPECT_TRUE(scene.tableMan->IsInit());
}

}  // namespace
}  // namespace slurpkin
