/*
 * Scrolls a list by finger, wheel and bar and reads how far its content has moved, from 0 at the
 * top to kRange at the bottom.
 */
#include "engine/ui/PointerTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"

namespace slurpkin {
namespace {

/// A list 600 high over content 2600 high.
class ScrollViewTest : public PointerTest {
protected:
    // Ten cells of 260 make 2600, less the 600 that show.
    static constexpr float kRange = 2000;

    float Scrolled() const { return view.Content().AnchoredPosition().y; }

    GameObject& canvas = Build(R"(
Canvas: {}
children:
  - {use: ui/ScrollGrid, with: {cell: [900, 260], spacing: 0, padding: 0}, children: [{each: 10}]}
)");
    // Must stay below canvas, which it is looked up in.
    ScrollView& view = *canvas.GetInChildren<ScrollView>();
};

TEST_F(ScrollViewTest, FollowsTheFingerAndGlidesOnlyAfterAFlick) {
    Press({0, -200});
    MoveTo({50, 100}, 10);
    // Holding still before letting go uses up the speed, so the list stays at 300.
    RunFor(0.4f);
    Release();
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 300, 1);
    EXPECT_EQ(view.Content().AnchoredPosition().x, 0);

    Press({0, -200});
    MoveTo({0, 0}, 6);
    Release();
    RunFor(0.2f);
    // The finger alone brings it to 500, and the glide does the rest.
    EXPECT_GT(Scrolled(), 700);

    Press({0, 0});
    const float caught = Scrolled();
    RunFor(0.5f);
    EXPECT_NEAR(Scrolled(), caught, 0.1f);
}

TEST_F(ScrollViewTest, ResistsPastItsEndsAndSpringsBack) {
    Press({0, 200});
    MoveTo({0, -600}, 10);
    EXPECT_LT(Scrolled(), -50);
    // A pull of 800 past the top moves the content by less than 220.
    EXPECT_GT(Scrolled(), -220);
    Release();
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);

    Press({0, -280});
    MoveTo({0, 800}, 4);
    Release();
    RunFor(2);
    EXPECT_NEAR(Scrolled(), kRange, 0.1f);
}

TEST_F(ScrollViewTest, ComesBackWhenItsContentShrinks) {
    view.SetNormalizedPosition({0, 0});
    for (int i = 1; i < 10; ++i) view.Content().Child(i).SetActive(false);
    // One cell of 260 is shorter than the list, so nothing is left to scroll.
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
}

TEST_F(ScrollViewTest, TheWheelAndTheBarScrollIt) {
    Input::MovePointer(Pixels({0, 0}));
    Input::TurnWheel({0, -2});
    RunFor(2);
    EXPECT_NEAR(Scrolled(), 320, 20);

    Scrollbar& bar = *canvas.GetInChildren<Scrollbar>();
    EXPECT_NEAR(bar.Value(), 1 - Scrolled() / kRange, 0.001f);
    bar.SetValue(0.25f);
    EXPECT_NEAR(Scrolled(), 0.75f * kRange, 0.1f);

    Press({504, -100});
    // Ends far below the bar, and the scroll stops at its range.
    MoveTo({504, -900}, 4);
    EXPECT_NEAR(Scrolled(), kRange, 0.1f);
}

}  // namespace
}  // namespace slurpkin
