/*
 * Packs rendered letters into texture pages and remembers where each one lies. Find rounds a
 * request to a key of code, pixel size and outline steps, and returns the stored letter or has
 * Render make it. Render gets space from MakeRoom, which starts rows and pages, and forgets all
 * letters once the pages are used up.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace slurpkin {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMaxPages = 6;
/// Transparent pixels around each letter.
constexpr int kBorder = 1;
constexpr float kOutlineStepsPerPixel = 4;
constexpr float kMaxOutline = 0.5f;

constexpr int kLadder[] = {12, 17, 24, 34, 48, 68, 96, 136, 192, 272};
/// With the ladder's ratio this stays below 2, beyond which filtering would skip pixels.
constexpr float kOversampling = 1.35f;
/// Letters this large look sharp without oversampling.
constexpr float kLargePixels = 96;

// Shown at 20 pixels, a letter wants 27 and gets 34; shown at 80, it wants 96 and gets just that.
// The search leaves out the last step, so anything larger lands on 272 instead of past the end.
int RenderSize(float shownPixels) {
    const float wanted = std::max(shownPixels, std::min(shownPixels * kOversampling, kLargePixels));
    return *std::lower_bound(std::begin(kLadder), std::end(kLadder) - 1, wanted);
}

}  // namespace

GlyphCache& GlyphCache::Get() {
    static GlyphCache cache(Font::Get());
    return cache;
}

const GlyphCache::Glyph& GlyphCache::Find(char32_t code, float shownPixels, float outline) {
    const int size = RenderSize(shownPixels);
    // Outlines are told apart by quarter pixels: 0.1 at size 48 is 4.8 pixels, which becomes 19
    // steps or 4.75 pixels.
    const Key key{code, size,
                  static_cast<int>(std::lround(std::min(outline, kMaxOutline) * size * kOutlineStepsPerPixel))};
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    // Rendering comes before storing because MakeRoom may clear the map on the way.
    Glyph glyph = Render(key);
    return glyphs[key] = std::move(glyph);
}

GlyphCache::Glyph GlyphCache::Render(const Key& key) {
    const auto [picture, offset] = font.Render(key.code, key.pixelSize, key.outlineSteps / kOutlineStepsPerPixel);
    // The empty glyph is stored too, so a blank is rendered only once per key.
    if (picture.IsEmpty()) return {};
    const int width = picture.Width() + 2 * kBorder;
    const int height = picture.Height() + 2 * kBorder;
    MakeRoom(width, height);
    page->Write(picture, nextX + kBorder, rowBottom + kBorder);

    const Vec2 corner{nextX, rowBottom};
    const Vec2 size{width, height};
    const Vec2 fromPen = offset - Vec2{kBorder};
    const auto em = static_cast<float>(key.pixelSize);
    nextX += width;
    rowTop = std::max(rowTop, rowBottom + height);
    // Both rectangles include the border, so the letter's edge can fade into transparent pixels
    // when filtered.
    return {page, {corner / page->Size(), (corner + size) / page->Size()}, {fromPen / em, (fromPen + size) / em}};
}

void GlyphCache::MakeRoom(int width, int height) {
    if (nextX + width > kPageSize) {
        nextX = 0;
        // The next row starts above the tallest letter of the finished one.
        rowBottom = rowTop;
    }
    if (page && rowBottom + height <= kPageSize) return;
    // The frame being built keeps the old pages alive for as long as it needs them.
    if (pageCount == kMaxPages) {
        glyphs.clear();
        pageCount = 0;
    }
    page = std::make_shared<Texture>(Picture(kPageSize, kPageSize));
    ++pageCount;
    nextX = rowBottom = rowTop = 0;
}

}  // namespace slurpkin
