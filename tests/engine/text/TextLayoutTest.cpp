/*
 * Lays out text in boxes and checks line breaks, alignment, spacing, best fit, rich text tags and
 * the cost of drawing. Expected widths are measured with the same font through WidthOf, so the
 * tests hold no glyph sizes of their own. Lines turns a layout back into a string with its breaks
 * visible.
 */
#include <gtest/gtest.h>

#include "engine/math/Palette.h"
#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace slurpkin {
namespace {

Rect Box(float width, float height = 1000) {
    return {{0, 0}, {width, height}};
}

// The width on one unbroken line in the default style, so it compares only with layouts that keep
// the default size.
float WidthOf(std::string_view text) {
    return TextLayout(text, {.wrap = false}, {}).Size().x;
}

/// The letters with a bar between lines; whatever is not ASCII shows as a star.
std::string Lines(const TextLayout& layout) {
    std::string text;
    const TextLayout::Letter* previous = nullptr;
    for (const TextLayout::Letter& letter : layout.Letters()) {
        // Letters of one line share the same y, so any change means a new line. An empty line has
        // no letters and leaves no bar, which is why the test below asks LineCount for it.
        if (previous != nullptr && letter.position.y != previous->position.y) text += '|';
        text += letter.code < 128 ? static_cast<char>(letter.code) : '*';
        previous = &letter;
    }
    return text;
}

TEST(TextLayoutTest, BreaksAtBlanksAndOnlyIfItMustInsideAWord) {
    const struct {
        const char* text;
        float width;
        const char* lines;
        bool fits;
    } cases[] = {{"mix a drink", WidthOf("mix a drink"), "mix a drink", true},
                 {"mix a drink", WidthOf("mix a drink") - 1, "mix a|drink", true},
                 {"mix   drink", WidthOf("drink"), "mix|drink", true},
                 {"mix\r\nit", 1000, "mix|it", true},
                 {"slurpkin", WidthOf("slurp"), "slurp|kin", false},
                 {"ab", 0, "a|b", false},
                 {"", 100, "", true}};
    for (const auto& [text, width, lines, fits] : cases) {
        const TextLayout layout(text, {}, Box(width));
        EXPECT_EQ(Lines(layout), lines);
        EXPECT_EQ(layout.Fits(), fits) << text;
    }
    EXPECT_EQ(TextLayout("a\n\nb", {}, Box(1000)).LineCount(), 3);
}

TEST(TextLayoutTest, KeepsRoomAfterTheLastWordAndCentresTheLineWithIt) {
    const float word = WidthOf("for next 10");
    const float room = 100;
    // The room fits on the last line: that line is centred with the room after it, and the tail stands past it.
    const TextLayout same("for next 10", {.tailRoom = room}, Box(word + room + 10));
    EXPECT_EQ(same.LineCount(), 1);
    // The box is 10 wider than word and room together, which leaves 5 on either side.
    EXPECT_NEAR(same.Letters().front().position.x, 5, 0.01f);
    EXPECT_NEAR(same.Tail().x, 5 + word, 0.01f);
    EXPECT_NEAR(same.Tail().y, same.Letters().back().position.y + same.FontSize() * Font::Get().CapHeight() / 2, 0.01f);

    // It does not: the words stay as they were, and the room is a centred line of its own under them.
    const TextLayout own("for next 10", {.tailRoom = room}, Box(word + room - 10));
    EXPECT_EQ(Lines(own), "for next 10");
    EXPECT_EQ(own.LineCount(), 2);
    // The box is now 10 too narrow for both. The room of 100 is centred alone, so it starts 50
    // left of the box's middle.
    EXPECT_NEAR(own.Tail().x, (word + room - 10) / 2 - room / 2, 0.01f);
    EXPECT_LT(own.Tail().y, own.Letters().back().position.y);
    EXPECT_FLOAT_EQ(own.Size().y, TextLayout("a\nb", {}, Box(1000)).Size().y);
}

TEST(TextLayoutTest, AlignsEachLineAndSpacesThem) {
    const TextLayout tight("wide line\ni", {.alignment = {1, 1}}, Box(500, 400));
    EXPECT_NEAR(Distance(tight.Bounds().max, {500, 400}), 0, 0.01f);
    EXPECT_NEAR(tight.Letters().back().position.x, 500 - WidthOf("i"), 0.01f);

    const TextLayout loose("wide line\ni", {.lineSpacing = 2}, Box(500, 400));
    EXPECT_NEAR(Distance(loose.Bounds().Center(), {250, 200}), 0, 0.01f);
    // Two lines at spacing 1 are 2 line heights tall; at spacing 2 they are 1 + 2 = 3.
    EXPECT_FLOAT_EQ(loose.Size().y, tight.Size().y * 1.5f);
}

TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    const char* text = "Watch a video to double your coins";
    const Rect box = Box(300, 150);
    const TextLayout layout(text, {.size = 90, .minSize = 20}, box);
    EXPECT_TRUE(layout.Fits());
    // A single step larger must fail, or the chosen size was not the largest.
    EXPECT_FALSE(TextLayout(text, {.size = layout.FontSize() + 1}, box).Fits());

    const TextLayout cramped(text, {.size = 90, .minSize = 70}, box);
    // The search stops at the smallest allowed size even if that is still too large, and Fits
    // tells so.
    EXPECT_EQ(cramped.FontSize(), 70);
    EXPECT_FALSE(cramped.Fits());
}

TEST(TextLayoutTest, TagsNestAndAnythingElseIsText) {
    const TextStyle style{.size = 50, .sprites = {Sprite::FromTexture(std::make_shared<Texture>(Picture(2, 1)))}};
    const auto letters = ParseRichText("<color=gold>a<size=34><color=red>b</color>c</size></color>d<sprite=0>", style);
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_EQ(letters[0].color, ParseColor("gold"));
    EXPECT_NE(letters[1].color, letters[0].color);
    // Closing the inner colour returns to gold, while the size of 34 stays until its own tag
    // closes.
    EXPECT_EQ(letters[2].color, letters[0].color);
    EXPECT_EQ(letters[2].size, 34);
    // No colour at all, rather than some default, marks a letter outside any colour tag.
    EXPECT_EQ(letters[3].color, std::nullopt);
    EXPECT_EQ(letters[3].size, 50);
    EXPECT_EQ(letters[4].sprite, style.sprites[0]);

    // A tag with a bad value stays in the text letter by letter. The style has one sprite, so
    // index 1 is out of range.
    for (const char* text : {"1 < 2 > 0", "<size=big>", "<size=-4>", "<sprite=1>", "<color=>", "<color=red"}) {
        EXPECT_EQ(Lines(TextLayout(text, style, Box(1000))), text);
    }
    // The two bytes of the accented letter make one letter. A stray byte and a sequence cut short
    // each show as one question mark.
    EXPECT_EQ(Lines(TextLayout("caf\xC3\xA9 \x80 \xE2\x82", style, Box(1000))), "caf* ? ?");
}

TEST(TextLayoutTest, AScalingLabelReusesAFewRenderingsInOneDrawCall) {
    const TextLayout layout("Q", {.size = 60, .outlineWidth = 6}, {});
    // The cache is shared, so only the growth from here on is counted.
    const int before = GlyphCache::Get().GlyphCount();
    DrawList list;
    // About a hundred scales are drawn. Eight vertices are two quads for the one outlined letter,
    // and both must share a batch.
    for (float scale = 0.8f; scale < 1.2f; scale += 0.004f) {
        list.Begin({{-500, -500}, {500, 500}}, {500, 500});
        layout.Draw(list, Affine::From({0, 0}, 0, Vec2{scale}), kWhite);
        const Frame& frame = list.Finish();
        ASSERT_EQ(frame.vertices.size(), 8u);
        ASSERT_EQ(frame.batches.size(), 1u);
    }
    // New renderings must stay few, not one for each scale.
    EXPECT_LE(GlyphCache::Get().GlyphCount() - before, 6);
}

}  // namespace
}  // namespace slurpkin
