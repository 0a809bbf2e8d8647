/*
 * Plays whole drinks through the real scene and checks where liquid and toppings end up. One test
 * builds each cup with its own mix and looks for toppings outside it; the other follows the
 * liquid's surface as it rises and drains. Time advances by simulated frames, so each check
 * depends on the waits before it. When the environment names a folder, the same runs also take
 * pictures and join them into one sheet.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/SceneView.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Screen.h"
#include "platform/desktop/OffscreenContext.h"
#include "play/drink/DrinkStage.h"

namespace slurpkin {
namespace {

constexpr int kCups = 11;
constexpr int kFlavours = 12;
constexpr int kToppingKinds = 12;
constexpr int kStraws = 8;
constexpr int kToppingsPerCup = 6;
/// Around a cup, in world units from its foot.
constexpr Rect kAroundCup{{-1.3f, -0.4f}, {1.3f, 3.2f}};

/// Every cup, filled and topped with its own mix, settles with its toppings inside its shape. With `SLURPKIN_SHOTS`
/// naming a folder, the cups are drawn into `drinks.png` there, side by side, to be looked at.
class DrinkSheetTest : public DrinkStage {
protected:
    DrinkSheetTest() { Screen::SetSize({1080, 1920}); }

    /// The mix of cup `i`: each flavour once, and toppings that differ from the neighbours'.
    void MixInto(int cup) {
        // Removes the previous cup's drink first, so that the topping count starts from nothing.
        spawn.Clear();
        Pick(TypeItems::table, cup % 12);
        Pick(TypeItems::background, cup % 12);
        Pick(TypeItems::cup, cup);
        Pick(TypeItems::liquid, cup % kFlavours);
        // There are fewer straws than cups, so cups 8 to 10 use straws 0 to 2 again.
        Pick(TypeItems::straw, cup % kStraws);
        // Lets the cup and its liquid settle in before anything falls into them.
        RunFor(1);
        for (int k = 0; k < kToppingsPerCup; ++k) {
            // Three kinds, twice each: cup 4 gets 8, 9, 10, 8, 9, 10, and cup 5 starts at 10 and
            // wraps round to 0.
            Pick(TypeItems::toppin, (cup * 2 + k % 3) % kToppingKinds);
            // The pause lets the toppings fall one after another instead of starting inside each
            // other.
            RunFor(0.15f);
        }
        RunFor(kSettleSeconds);
    }

    Picture Shoot() const {
        const Camera& camera = Camera::Main();
        // Measured from the cups' common parent, so the frame is the same for each cup and the
        // pictures can share a sheet.
        const Vec2 foot = cups.Position();
        const Vec2 low = camera.WorldToScreenPoint(foot + kAroundCup.min);
        const Vec2 high = camera.WorldToScreenPoint(foot + kAroundCup.max);
        return CaptureScreen({low, high}, 0.5f);
    }

    // The view draws with this context, so the context is made before it and destroyed after it.
    OffscreenContext context;
    SceneView view{context};
    Provided<SceneView> provided{view};
};

// Checks no bounds: the sheet must have room for the whole shot at this corner.
void Paste(const Picture& shot, Picture& sheet, int left, int bottom) {
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) sheet.At(left + x, bottom + y) = shot.At(x, y);
    }
}

/// Lays the pictures out in rows of `columns`, the first at the top left.
Picture Sheet(const std::vector<Picture>& shots, int columns) {
    // Needs at least one picture, and takes the first one's size for all of them.
    const int width = shots[0].Width();
    const int height = shots[0].Height();
    // Rounds up: 11 pictures in 6 columns give (11 + 5) / 6 = 2 rows.
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    Picture sheet(width * columns, height * rows);
    for (int i = 0; i < static_cast<int>(shots.size()); ++i) {
        // Rows count from the bottom, so the row is turned over: of two rows, picture 0 goes to
        // the upper one and picture 6 to the lower.
        Paste(shots[i], sheet, width * (i % columns), height * (rows - 1 - i / columns));
    }
    return sheet;
}

TEST_F(DrinkSheetTest, EveryCupHoldsItsDrinkAndToppings) {
    const char* folder = std::getenv("SLURPKIN_SHOTS");
    std::vector<Picture> shots;
    for (int cup = 0; cup < kCups; ++cup) {
        SCOPED_TRACE(cup);
        MixInto(cup);
        ASSERT_TRUE(spawn.hasLiquid());
        EXPECT_EQ(spawn.GetListToppin(), kToppingsPerCup) << "none bounced out";
        // The bounds of the cup's mask stand for its inside; a topping is judged by its position,
        // not by its edges.
        const Rect inside = spawn.Cup()->Child(0).Require<SpriteMask>().Bounds();
        for (const Ref<GameObject>& topping : spawn.Toppings()) {
            EXPECT_TRUE(inside.Contains(topping->Position()))
                << topping->name << " is out at " << topping->Position().x << ", "
                << topping->Position().y - spawn.Cup()->Position().y;
        }
        EXPECT_EQ(spawn.Toppings().front()->layer, SpawnController::kInDrinkLayer) << "the first one splashed in";
        if (folder != nullptr) shots.push_back(Shoot());
    }
    if (folder == nullptr) return;

    std::filesystem::create_directories(folder);
    Sheet(shots, 6).SavePng((std::filesystem::path(folder) / "drinks.png").string());
}

TEST_F(DrinkSheetTest, TheDrinkPoursInAndDrainsAway) {
    const char* folder = std::getenv("SLURPKIN_SHOTS");
    std::vector<Picture> frames;
    // Splits the time into equal steps with a picture after each. The time runs whether or not
    // pictures are wanted, so the checks see the same drink.
    const auto film = [&](float seconds, int count) {
        for (int i = 0; i < count; ++i) {
            RunFor(seconds / static_cast<float>(count));
            if (folder != nullptr) frames.push_back(Shoot());
        }
    };
    Pick(TypeItems::cup, 4);
    film(0.6f, 3);
    Pick(TypeItems::liquid, 10);
    const GameObject& level = spawn.Cup()->Child(1);
    const GameObject& surface = *spawn.Liquid()->Find("surface");
    film(0.6f, 3);
    // Measured 0.6 seconds after the pick, when the surface must still be well below its final
    // level.
    EXPECT_LT(surface.Position().y, level.Position().y - 0.5f) << "it rises from below";
    film(1.5f, 3);
    EXPECT_NEAR(surface.Position().y, level.Position().y, 0.01f);
    for (int k = 0; k < 4; ++k) Pick(TypeItems::toppin, k);
    film(1.2f, 4);

    spawn.Finish();
    film(3.6f, 5);
    EXPECT_LT(surface.Position().y, spawn.Cup()->Position().y) << "drunk to the bottom";
    if (folder == nullptr) return;
    std::filesystem::create_directories(folder);
    // The calls to film took 3, 3, 3, 4 and 5 pictures, 18 in all, which fill three rows.
    Sheet(frames, 6).SavePng((std::filesystem::path(folder) / "pour.png").string());
}

}  // namespace
}  // namespace slurpkin
