#include "engine/render/SpriteMask.h"
#include "engine/ui/PointerTest.h"
#include "play/scratch/DrawMask.h"
#include "play/scratch/TextureCustom.h"

namespace slurpkin {
namespace {

/// The game's scratch card, rubbed with the pointer. Points are canvas units from the middle of the screen.
class DrawMaskTest : public PointerTest {
protected:
    int Revealed() const {
        const Picture& pixels = mask.Pixels();
        int count = 0;
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) count += pixels.At(x, y).a == 255 ? 1 : 0;
        }
        return count;
    }

    GameObject& card = Instantiate({"play/scratch/ScratchCard"});
    GameObject& maskObject = *card.Find("mask");
    TextureCustom& mask = *maskObject.Get<TextureCustom>();
    // The card's middle and its half size, as the template places it: 0.45 world units up, at 1.25 times its picture.
    const Vec2 middle{0, 0.45f * kPixelsPerUnit};
    const Vec2 half = Vec2{612, 452} * (1.25f / 2);
};

TEST_F(DrawMaskTest, RubbingRevealsAlongTheStrokeOnlyOverTheCardAndLettingGoCoversItAgain) {
    RunFrames(2);
    const Sprite& shown = maskObject.Get<SpriteMask>()->sprite;
    const Sprite overTheMask = shown;
    EXPECT_EQ(overTheMask.GetTexture(), mask.GetTextTure());
    Press(middle + Vec2{-200, 0});
    MoveTo(middle, 8);
    const int stroke = Revealed();
    EXPECT_GT(stroke, 0);
    EXPECT_EQ(maskObject.name, "update");

    // Off the card the finger reveals nothing, and back on it the stroke goes on.
    MoveTo(middle + Vec2{half.x + 100, 0}, 8);
    const int toTheEdge = Revealed();
    EXPECT_GT(toTheEdge, stroke);
    MoveTo(middle + Vec2{half.x + 100, half.y}, 8);
    EXPECT_EQ(Revealed(), toTheEdge);
    MoveTo(middle + Vec2{0, half.y / 2}, 8);
    EXPECT_GT(Revealed(), toTheEdge);

    Release();
    EXPECT_EQ(Revealed(), 0);
    EXPECT_EQ(maskObject.name, "Original");
    EXPECT_EQ(shown, overTheMask) << "the texture changes in place, so one sprite over it serves every stroke";
    MoveTo(middle, 8);
    EXPECT_EQ(Revealed(), 0) << "a pointer that is not held reveals nothing";
}

TEST_F(DrawMaskTest, ACornerOfTheCardIsTheSameCornerOfTheMask) {
    RunFrames(2);
    Press(middle - half + Vec2{4, 4});
    MoveTo(middle - half + Vec2{2, 2}, 2);
    const Picture& pixels = mask.Pixels();
    EXPECT_EQ(pixels.At(0, 0).a, 255) << "the lower left corner";
    EXPECT_EQ(pixels.At(pixels.Width() - 1, pixels.Height() - 1).a, 0);
    EXPECT_EQ(pixels.At(pixels.Width() - 1, 0).a, 0);
}

}  // namespace
}  // namespace slurpkin
