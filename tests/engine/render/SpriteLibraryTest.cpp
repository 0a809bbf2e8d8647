/*
 * Bakes three SVG symbols into a sheet and checks what the library gives back for them: measures,
 * pixels, page lifetimes, unknown keys and loads that end in a later frame. Sprite and atlas
 * handles keep pages loaded, so the tests control lifetimes by the scope of their variables.
 */
#include <optional>

#include "engine/async/Wait.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRef.h"
#include "support/BakedSheet.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

class SpriteLibraryTest : public EngineTest {
protected:
    BakedSheet sheet{R"(
        <symbol id='post' viewBox='-50 -150 100 200'><rect x='-10' y='-100' width='30' height='100' fill='#f00'/></symbol>
        <symbol id='frame' viewBox='0 0 60 60' data-slice='1 2 3 4'><circle cx='30' cy='30' r='5'/></symbol>
        <symbol id='wall' viewBox='0 0 2000 2000' data-scale='0.5'><rect width='2000' height='2000'/></symbol>)"};
    SpriteLibrary& library = sheet.library;
};

TEST_F(SpriteLibraryTest, ASpriteKeepsTheMeasuresOfItsSymbol) {
    const Sprite post = library.Find("art/post");
    EXPECT_EQ(post.Name(), "post");
    // SVG counts y downwards and the engine upwards, so the symbol's -150 to 50 becomes -50 to
    // 150. The pivot is the symbol's origin as a fraction of that box: 50 / 100 and 50 / 200.
    EXPECT_EQ(post.Bounds(), (Rect{{-50, -50}, {50, 150}}));
    EXPECT_EQ(post.Pivot(), Vec2(0.5f, 0.25f));
    // The painted part, x -10 to 20 and y 0 to 100, keeps a margin of 2 on all sides. That is why
    // pixel (1, 2) is clear and (2, 2) is the first red one.
    EXPECT_EQ(post.Trimmed(), (Rect{{-12, -2}, {22, 102}}));
    const Picture pixels = post.ReadPixels();
    EXPECT_EQ(pixels.At(1, 2).a, 0);
    EXPECT_EQ(pixels.At(2, 2).r, 255);

    const Sprite frame = library.Find("art/frame");
    EXPECT_EQ(frame.Border(), (SliceBorder{1, 2, 3, 4}));
    // A sliced sprite is not trimmed, even around a small circle, so its borders still count from
    // the full box.
    EXPECT_EQ(frame.Trimmed(), frame.Bounds());
    EXPECT_FALSE(frame.IsOpaque());

    const Sprite wall = library.Find("art/wall");
    EXPECT_EQ(wall.Size(), Vec2(2000));
    // The scale of 0.5 halves the stored pixels, not the size in the scene.
    EXPECT_EQ(wall.ReadPixels().Width(), 1000);
    EXPECT_TRUE(wall.IsOpaque());
}

TEST_F(SpriteLibraryTest, APageLivesAsLongAsItsHandles) {
    EXPECT_TRUE(library.Has("art/wall"));
    EXPECT_EQ(library.LoadedPageCount(), 0);
    Sprite post;
    {
        const SpriteAtlas atlas = library.FindAtlas("art");
        EXPECT_EQ(atlas.Sprites()[2].Name(), "wall");
        EXPECT_EQ(library.LoadedPageCount(), 2);
        post = atlas.GetSprite("post");
    }
    // The atlas held both pages; after it only the handle on post keeps one.
    EXPECT_EQ(library.LoadedPageCount(), 1);
    EXPECT_EQ(post, library.Find("art/post"));
    post = {};
    EXPECT_EQ(library.LoadedPageCount(), 0);
}

TEST_F(SpriteLibraryTest, UnknownKeysFindNothingAndFailATemplate) {
    for (const char* key : {"", "art", "art/", "art/none", "none/post"}) EXPECT_FALSE(library.Find(key)) << key;
    EXPECT_THROW(Build("SpriteRenderer: {sprite: art/none}"), DataError);
}

// The result must outlive the task. An empty optional means the load has not ended, while one that
// holds an empty sprite means nothing was found.
Task<> LoadInto(std::optional<Sprite>* result, SpriteRef reference) {
    *result = co_await LoadSprite(reference);
}

TEST_F(SpriteLibraryTest, ALoadEndsInALaterFrameWithThePageDecoded) {
    library.SetPrefetch(true);
    std::optional<Sprite> wall, missing;
    StartDetached(LoadInto(&wall, {"art/wall"}));
    StartDetached(LoadInto(&missing, {"art/none"}));
    EXPECT_FALSE(wall || missing);
    while (!wall) RunFrames(1);
    EXPECT_TRUE(*wall && wall->IsReady());
    EXPECT_EQ(missing, Sprite());
}

}  // namespace
}  // namespace slurpkin
