#include <gtest/gtest.h>

#include "play/scratch/TextureCustom.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

int Opaque(const Picture& picture) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) count += picture.At(x, y).a == 255 ? 1 : 0;
    }
    return count;
}

class TextureCustomTest : public EngineTest {};

TEST_F(TextureCustomTest, TheBrushStampsOnlyWhatFallsInsideTheMaskAndAClearErasesTheStroke) {
    GameObject& object = GameObject::Create("mask");
    TextureCustom& mask = object.Add<TextureCustom>();
    // A solid 4x4 brush on a 10x8 mask. An even brush reaches two pixels left of its centre and one to the right.
    mask.SetUpTexture(10, 8, Picture(4, 4, Pixel{255, 255, 255, 255}));
    const struct {
        const char* where;
        float x, y;
        int opaque;
    } cases[] = {{"middle", 0.5f, 0.5f, 16},
                 {"left edge", 0, 0.5f, 8},
                 {"bottom left corner", 0, 0, 4},
                 {"top right corner", 1, 1, 9}};
    for (const auto& [where, x, y, opaque] : cases) {
        SCOPED_TRACE(where);
        mask.UpdateTexture(x, y);
        EXPECT_EQ(Opaque(mask.Pixels()), opaque);
        mask.Clear();
        EXPECT_EQ(Opaque(mask.Pixels()), 0);
    }
}

}  // namespace
}  // namespace slurpkin
