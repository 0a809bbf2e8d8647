/*
 * Draws small scenes and hand-made draw lists into pictures and checks single pixels of them. The
 * scene tests build objects from YAML text, with sprites baked from the SVG symbols below, and
 * read colours through ColorsAt, which captures the screen anew and samples it at points of the
 * world. Other tests hand a DrawList straight to a Renderer, or count the textures it holds and
 * the troubles that reach the log.
 */
#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneView.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Screen.h"
#include "platform/LogCapture.h"
#include "platform/desktop/OffscreenContext.h"
#include "support/BakedSheet.h"
#include "support/EngineTest.h"

namespace slurpkin {

// GoogleTest finds this by the namespace of Pixel, so it has to stay outside the unnamed
// namespace. A failed comparison then shows kRed as #FF0000FF.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// Each is two world units square. `flag` is red at the top left, green at the top right and empty below.
constexpr const char* kSymbols = R"(
    <symbol id='white' viewBox='-192 -192 384 384'><rect x='-192' y='-192' width='384' height='384' fill='#fff'/></symbol>
    <symbol id='disc' viewBox='-192 -192 384 384'><circle r='150' fill='#00f'/></symbol>
    <symbol id='flag' viewBox='-192 -192 384 384'>
      <path d='M-192-192H0V0H-192z' fill='#f00'/><path d='M0-192H192V0H0z' fill='#0f0'/>
    </symbol>)";

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Screen::SetSize({100, 100});
        Camera::Main().backgroundColor = {0, 0, 0};
    }

    /// The colours at these points of the world.
    static std::vector<Pixel> ColorsAt(std::initializer_list<Vec2> points) {
        const Picture picture = CaptureScreen();
        std::vector<Pixel> colors;
        for (const Vec2 point : points) {
            // The conversion drops the fraction, so a point stands for the pixel it falls in. It
            // must lie on the screen.
            const glm::ivec2 pixel(Camera::Main().WorldToScreenPoint(point));
            colors.push_back(picture.At(pixel.x, pixel.y));
        }
        return colors;
    }

    // Blending rounds, so the differences of the three colour channels may add up to 3. Alpha is
    // not compared.
    static void ExpectNear(Pixel found, Pixel wanted) {
        EXPECT_LE(std::abs(found.r - wanted.r) + std::abs(found.g - wanted.g) + std::abs(found.b - wanted.b), 3)
            << testing::PrintToString(found);
    }

    // The order counts: the view is built on the context and the last member on the view, and they
    // are torn down the other way round.
    BakedSheet sheet{kSymbols};
    OffscreenContext context;
    SceneView view{context};
    Provided<SceneView> provided{view};
};

TEST_F(RendererTest, ATrimmedSpriteStandsUprightWhereItWasDrawn) {
    auto& flag = Build("{at: [2, 1], SpriteRenderer: {sprite: art/flag}}").Require<SpriteRenderer>();
    const auto corners = [] { return ColorsAt({{1.5f, 1.5f}, {2.5f, 1.5f}, {1.5f, 0.5f}, {1.5f, 2.2f}}); };
    // The flag's square spans x 1 to 3 and y 0 to 2, but only its upper half is painted. The last
    // point, just above the square, would catch a trimmed sprite that is drawn too high or
    // stretched.
    EXPECT_EQ(corners(), (std::vector{kRed, kGreen, kBlack, kBlack}));
    flag.flipX = flag.flipY = true;
    // Turned both ways, the painted half lies at the bottom and green comes to the left, so the
    // lower left point changes from black to green.
    EXPECT_EQ(corners(), (std::vector{kBlack, kBlack, kGreen, kBlack}));

    EXPECT_TRUE(flag.IsVisible());
    Camera::Main().Object().SetPosition({0, 7.1f});
    EXPECT_FALSE(flag.IsVisible());
}

TEST_F(RendererTest, AlphaIsInheritedAndBlended) {
    // The inactive and the disabled sprite would both cover the middle with white if they were
    // drawn.
    Build(R"(
        children:
          - {SpriteRenderer: {sprite: art/white, color: "#0000FF"}}
          - {alpha: 0.5, children: [{alpha: 0.5, SpriteRenderer: {sprite: art/white, color: "#FF0000"}}]}
          - {active: false, SpriteRenderer: {sprite: art/white}}
          - {SpriteRenderer: {sprite: art/white, enabled: false}})");
    // The two alphas multiply to 0.25, so red gives 255 * 0.25 = 64 and the blue beneath keeps 255
    // * 0.75 = 191.
    ExpectNear(ColorsAt({{0, 0}})[0], {64, 0, 191});
}

TEST_F(RendererTest, MasksCutByShapeAndStayInsideTheirGroup) {
    Build(R"(
        children:
          - at: [-2, 0]
            SortingGroup: {}
            children:
              - {scale: [5, 1], SpriteRenderer: {sprite: art/white, color: "#FF0000", maskInteraction: VisibleInsideMask}}
              - {SpriteMask: {sprite: art/disc}}
          - at: [2, 0]
            SortingGroup: {}
            children:
              - {SpriteMask: {sprite: art/disc}}
              - {SpriteRenderer: {sprite: art/white, color: "#00FF00", maskInteraction: VisibleOutsideMask}}
          - {at: [-4, 0], SpriteMask: {sprite: art/disc}})");
    // The disc's radius is 150 / 192 = 0.78 units. The second point is 0.99 from its centre,
    // inside the mask's square but outside its shape, and stays black. The mask at -4 belongs to
    // no group and still reveals the red bar inside one.
    EXPECT_EQ(ColorsAt({{-2, 0}, {-1.3f, 0.7f}, {-4, 0}}), (std::vector{kRed, kBlack, kRed}));
    // The red bar is stretched to span x -7 to 3, so it also lies under the second disc. Black at
    // (2, 0) shows that this disc does not reveal a sprite of the other group.
    EXPECT_EQ(ColorsAt({{2, 0}, {2.7f, 0.7f}}), (std::vector{kBlack, kGreen}));
}

TEST_F(RendererTest, AMaskFollowsWhatIsWrittenToItsTexture) {
    GameObject& object =
        Build("{SpriteMask: {}, SpriteRenderer: {sprite: art/disc, maskInteraction: VisibleInsideMask}}");
    const auto texture = std::make_shared<Texture>(Picture(384, 384));
    object.Require<SpriteMask>().sprite = Sprite::FromTexture(texture);
    // Drawing once before the writes makes sure that later changes reach a texture that has been
    // in use.
    EXPECT_EQ(ColorsAt({{0.3f, 0.3f}}), std::vector{kBlack});
    // The two writes fill the upper right and the lower left quarter, with no draw between them,
    // so both must arrive together. The lower right quarter stays empty and hides the disc there.
    texture->Write(Picture(192, 192, Pixel::From(kWhite)), 192, 192);
    texture->Write(Picture(192, 192, Pixel::From(kWhite)), 0, 0);
    EXPECT_EQ(ColorsAt({{0.3f, 0.3f}, {-0.3f, -0.3f}, {0.3f, -0.3f}}), (std::vector{kBlue, kBlue, kBlack}));
}

TEST_F(RendererTest, TheOverrideMixesSpritesThatWereTrimmedDifferently) {
    auto& flag = Build("SpriteRenderer: {sprite: art/flag}").Require<SpriteRenderer>();
    flag.overrideSprite = sheet.library.Find("art/disc");
    flag.overrideBlend = 0.25f;
    // The points lie where both sprites are painted, only the disc, only the flag, and neither.
    // The flag counts for 0.75 and the disc for 0.25, so red over blue gives 191 and 64.
    const auto colors = ColorsAt({{-0.3f, 0.3f}, {0.3f, -0.3f}, {0.85f, 0.85f}, {0.85f, -0.85f}});
    ExpectNear(colors[0], {191, 0, 64});
    ExpectNear(colors[1], {0, 0, 64});
    ExpectNear(colors[2], {0, 191, 0});
    EXPECT_EQ(colors[3], kBlack);
}

TEST_F(RendererTest, ARegionIsCapturedAtAnyScaleAndSurvivesPngWithOrWithoutAlpha) {
    // The colour type of a PNG file is the 26th byte, in its header chunk.
    constexpr size_t kColorTypeAt = 25;
    constexpr char kRgb = 2, kRgba = 6;
    Build("SpriteRenderer: {sprite: art/flag}");
    // The region is 15 by 20 screen pixels, which at scale 4 makes 60 by 80.
    const Picture captured = CaptureScreen({{45, 40}, {60, 60}}, 4);
    for (const auto [channels, colorType] :
         {std::pair{Picture::Channels::Rgba, kRgba}, {Picture::Channels::Rgb, kRgb}}) {
        SCOPED_TRACE(static_cast<int>(colorType));
        EXPECT_EQ(captured.EncodePng(channels).at(kColorTypeAt), colorType);
        captured.SavePng(sheet.folder.File("shot.png"), channels);
        const Picture shot = Picture::LoadPng(sheet.folder.File("shot.png"));
        ASSERT_EQ(shot.Width(), 60);
        ASSERT_EQ(shot.Height(), 80);
        // The world's origin, at screen pixel (50, 50), comes to (20, 40) in the shot: (50 - 45) *
        // 4 and (50 - 40) * 4. The three points lie just left of, right of and below the flag's
        // seams.
        EXPECT_EQ((std::vector{shot.At(18, 42), shot.At(21, 42), shot.At(21, 37)}),
                  (std::vector{kRed, kGreen, kBlack}));
    }
}

TEST_F(RendererTest, AClipCutsAtWholePixels) {
    DrawList list;
    list.Begin({{0, 0}, {1, 1}}, {10, 10});
    list.Clip({{0.2f, 0}, {0.9f, 0.5f}});
    // A second clip narrows the first and does not replace it: x 0.2 to 0.6 and y 0.3 to 0.5
    // remain, which is 4 by 2 pixels of the 10 by 10.
    list.Clip({{0, 0.3f}, {0.6f, 1}});
    list.AddQuad(nullptr, list.View(), {}, {}, {1, 0, 0});
    const Picture picture = Renderer(context).DrawToPicture(list.Finish(), {0, 0, 0}, {10, 10});
    for (int i = 0; i < 100; ++i) {
        const int x = i % 10, y = i / 10;
        EXPECT_EQ(picture.At(x, y), x >= 2 && x < 6 && y >= 3 && y < 5 ? kRed : kBlack) << x << "," << y;
    }
}

TEST_F(RendererTest, APageLeavesTheGraphicsCardWithItsLastHandle) {
    Renderer renderer(context);
    const auto draw = [&](const Sprite& sprite) {
        // The list is local, so whatever handles it holds are gone when the lambda returns.
        DrawList list;
        list.Begin({{0, 0}, {1, 1}}, {4, 4});
        list.AddSprite(sprite, {});
        renderer.DrawToPicture(list.Finish(), {}, {4, 4});
    };
    draw(sheet.library.Find("art/white"));
    EXPECT_EQ(renderer.TextureCount(), 1);
    // An empty sprite brings no texture of its own, so this draw leaves the renderer with none
    // once the page's handles are gone.
    draw({});
    EXPECT_EQ(renderer.TextureCount(), 0);
}

TEST_F(RendererTest, AMissingPageIsReportedOnceAndOnlyWhenDrawn) {
    const LogCapture log;
    // The file goes after the sheet is baked but before anything is drawn, so the sprite is still
    // found by its key.
    std::filesystem::remove(sheet.folder.File("art.0.png"));
    Build("SpriteRenderer: {sprite: art/white}");
    RunFrames(2);
    EXPECT_EQ(log.troubles, 0);
    // Two captures need the same missing page, yet the count below stays at one.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(ColorsAt({{0, 0}}), std::vector{kBlack});
    EXPECT_EQ(log.troubles, 1);
}

}  // namespace
}  // namespace slurpkin
