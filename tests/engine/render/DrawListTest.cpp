/*
 * Submits small quads to a draw list and checks the order and the batches that come out. Add hides
 * a letter in each quad's colour and Drawn reads the letters back from the finished frame, so one
 * string shows sorting, clipping and batching together. The fixture begins the list once; tests
 * that loop over cases call Begin again for a fresh frame. A bar in the expected text stands for
 * the cost of another draw call.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"

namespace slurpkin {
namespace {

using enum SortingLayer;

constexpr Rect kView{{-5, -5}, {5, 5}};
constexpr Rect kUnit{{0, 0}, {1, 1}};

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { list.Begin(kView, {100, 100}); }

    /// Adds a quad that carries a letter in its colour.
    void Add(char letter, SortKey key = {}, const TextureHandle& texture = nullptr, const Rect& rect = kUnit) {
        // Limits the sort key to this quad, so it does not carry over to what is added next.
        const DrawList::Scope scope(list);
        list.SetSort(key);
        list.AddQuad(texture, rect, kUnit, {}, Color::FromBytes(letter, 0, 0));
    }

    /// The letters back to front, with a bar between draw calls.
    std::string Drawn() {
        const Frame& frame = list.Finish();
        std::string letters;
        for (const Frame::Batch& batch : frame.batches) {
            if (!letters.empty()) letters += '|';
            // A quad takes six indices, so stepping by six gives one letter per quad.
            for (uint32_t i = 0; i < batch.indexCount; i += 6) {
                letters += static_cast<char>(frame.vertices[frame.indices[batch.firstIndex + i]].color.r);
            }
        }
        return letters;
    }

    DrawList list;
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenSubmission) {
    Add('z', {FireWork, -9});
    Add('c', {Default, 5});
    Add('a', {Background, 100});
    Add('b', {Default, -1});
    // Enough equals to upset a sort that is not stable.
    for (char letter = 'd'; letter < 'z'; ++letter) {
        Add(letter, {Default, 5});
        Add('!', {Overlay, 0});
    }
    // The layer outranks the order: 'a' comes first in spite of its 100, and 'z' follows the
    // Default quads in spite of its -9. Letters d to y make 22, as many as the '!' quads. All have
    // the same texture, so no bar appears.
    EXPECT_EQ(Drawn(), "abcdefghijklmnopqrstuvwxyz" + std::string(22, '!'));
}

TEST_F(DrawListTest, AGroupSortsAsOnePieceUnlessSomethingBreaksOut) {
    Add('a');
    {
        const DrawList::Scope outer(list);
        // Inside a group the keys sort only against each other: 'b' in Background still comes
        // after 'a', and 'e' in Overlay before 'f'. The inner group, at order 1, puts c and d
        // between them.
        list.BeginGroup({});
        Add('e', {Overlay, 0});
        {
            const DrawList::Scope inner(list);
            list.BeginGroup({Default, 1});
            Add('d', {Overlay, 9});
            Add('c', {Background, 0});
            list.Clip({});
            // Lifts 'h' out of both groups, so its UI key competes with the outermost entries and
            // it ends after 'g'.
            list.BreakOut({UI, 0});
            Add('h', {UI, 0});
        }
        Add('b', {Background, 0});
    }
    Add('g', {Table, 0});
    Add('f');
    EXPECT_EQ(Drawn(), "abcdefgh");
}

TEST_F(DrawListTest, NeighboursShareADrawCallUntilTheTextureOrTheClipChanges) {
    const auto page = std::make_shared<Texture>(Picture(1, 1));
    Add('a', {Default, 0}, page);
    Add('c', {Default, 2});
    Add('b', {Default, 1}, page);
    // From here a clip applies, so 'd' cannot share with 'c' although neither has a texture. 'x'
    // lies wholly outside the clip and is dropped, leaving d and e next to each other.
    list.Clip({{0, 0}, {2, 2}});
    Add('d', {Default, 2});
    Add('x', {Default, 2}, nullptr, {{3, 3}, {4, 4}});
    Add('e', {Default, 2});
    EXPECT_EQ(Drawn(), "ab|c|de");
}

TEST_F(DrawListTest, ABatchJoinsAnEarlierOneOfItsPageOnlyOverWhatItDoesNotOverlap) {
    const auto first = std::make_shared<Texture>(Picture(1, 1));
    const auto second = std::make_shared<Texture>(Picture(1, 1));
    const auto at = [](float x) { return Rect{{x, 0}, {x + 1, 1}}; };
    const struct {
        const char* what;
        float cPosition;
        const char* drawn;
    } cases[] = {{"apart from b", 2, "ac|b"}, {"over b", 0.5f, "a|b|c"}, {"touching b", 1, "a|b|c"}};
    for (const auto& [what, cPosition, drawn] : cases) {
        list.Begin(kView, {100, 100});
        Add('a', {}, first, at(-2));
        Add('b', {}, second, at(0));
        Add('c', {}, first, at(cPosition));
        EXPECT_EQ(Drawn(), drawn) << what;
    }
}

TEST_F(DrawListTest, AlternatingPagesSideBySideCostTwoDrawCalls) {
    const auto slot = std::make_shared<Texture>(Picture(1, 1));
    const auto number = std::make_shared<Texture>(Picture(1, 1));
    for (int day = 0; day < 5; ++day) {
        // Places are 0.9 wide and 1 apart, so neighbours do not touch. Each slot can therefore
        // join the first batch past the earlier numbers, while its own number stays above it;
        // strict submission order would take ten draw calls.
        const Rect place{{day - 4.5f, 0}, {day - 3.6f, 1}};
        Add(static_cast<char>('a' + day), {}, slot, place);
        Add(static_cast<char>('A' + day), {}, number, place);
    }
    EXPECT_EQ(Drawn(), "abcde|ABCDE");
}

TEST_F(DrawListTest, OnlyASolidPictureOverTheWholeViewHidesWhatIsBehindIt) {
    const auto page = std::make_shared<Texture>(Picture(1, 1));
    const Sprite wall(std::make_shared<Sprite::Data>("wall", page, kView, kView, kUnit, SliceBorder{}, true));
    // The shift bares a strip at one edge of the view and the turn bares its corners, so what is
    // behind would show.
    const struct {
        const char* what;
        Affine place;
        float alpha;
        bool hides;
    } cases[] = {{"in place", {}, 1, true},
                 {"fading", {}, 0.9f, false},
                 {"shifted", Affine::From({0.1f, 0}, 0, {1, 1}), 1, false},
                 {"turned", Affine::From({0, 0}, 30, {1, 1}), 1, false}};
    for (const auto& [what, place, alpha, hides] : cases) {
        list.Begin(kView, {100, 100});
        list.AddSprite(wall, place, kWhite.WithAlpha(alpha));
        Add('a', {Background, 0});
        Add('b');
        const Frame& frame = list.Finish();
        EXPECT_EQ(frame.isCovered, hides) << what;
        // 'a' lies behind the wall and 'b' in front. With 'a' hidden the wall and 'b' remain;
        // otherwise the textured wall separates the two plain quads, giving three batches.
        EXPECT_EQ(frame.batches.size(), hides ? 2u : 3u) << what;
    }
}

}  // namespace
}  // namespace slurpkin
