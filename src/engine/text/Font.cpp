/*
 * Turns a font file into measures and pixels through FreeType. The cap height and the advances
 * come from the unscaled design, so they hold for every font size. Render takes a copy of a
 * letter's outline, edits its contours, grows it if asked to, and only then makes pixels of it.
 * All loads share the face's one glyph slot, so what a load brings must be read before the next.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "platform/ShareFolder.h"

namespace slurpkin {
namespace {

/// FreeType counts lengths in 64ths of a pixel.
constexpr float kSubpixels = 64;
/// An outline closes a hole in a letter that is up to this many times its own width.
constexpr float kClosedHoleWidths = 2.6f;

/// One closed curve of a letter, measured in pixels.
struct Contour {
    Rect bounds;
    /// Negative for a hole.
    float area = 0;
};

// Adds up the signed area edge by edge, starting from the last point so that the curve closes. A
// square of 10 pixels gives 100 counter-clockwise and -100 clockwise. Needs at least one point.
Contour Measure(std::span<const FT_Vector> points) {
    const auto pixels = [](FT_Vector point) { return Vec2{point.x, point.y} / kSubpixels; };
    Vec2 from = pixels(points.back());
    Contour contour{{from, from}};
    for (const FT_Vector& point : points) {
        const Vec2 to = pixels(point);
        contour.bounds.Include(to);
        contour.area += (from.x * to.y - to.x * from.y) / 2;
        from = to;
    }
    return contour;
}

// Compacts the outline in place: kept contours slide down over dropped ones, and the write
// position never passes the read position. With contours ending at points 3, 7 and 11 and the
// middle one unwanted, the last moves to points 4 to 7. The glyph must hold an outline, not a
// bitmap.
template <class Predicate>
void EraseContours(FT_Glyph glyph, Predicate isUnwanted) {
    FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    const int contourCount = std::exchange(outline.n_contours, 0);
    outline.n_points = 0;
    for (int i = 0, first = 0; i < contourCount; ++i) {
        const int count = outline.contours[i] + 1 - first;
        if (!isUnwanted(Measure({outline.points + first, static_cast<size_t>(count)}))) {
            std::memmove(outline.points + outline.n_points, outline.points + first, count * sizeof(FT_Vector));
            std::memmove(outline.tags + outline.n_points, outline.tags + first, count);
            outline.n_points += count;
            outline.contours[outline.n_contours++] = outline.n_points - 1;
        }
        first += count;
    }
}

/// The font's zero has a dot in it, which makes a small price read as eights.
void EraseDot(FT_Glyph zero, int pixelSize) {
    constexpr float kLargestDot = 0.2f;
    EraseContours(zero, [&](const Contour& contour) { return contour.bounds.Size().y < kLargestDot * pixelSize; });
}

// Stroking puts a new glyph in place of the old one, hence the reference. For 4 pixels, holes
// narrower than 10.4 are filled first.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    // The stroker would turn a narrow hole inside out, and leave specks in it.
    EraseContours(glyph, [&](const Contour& contour) {
        const Vec2 size = contour.bounds.Size();
        return contour.area < 0 && std::min(size.x, size.y) < kClosedHoleWidths * pixels;
    });
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

Font::Rendering ToRendering(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // The offset is that of the bottom edge: a top of 20 with 25 rows puts it 5 pixels below the
    // baseline.
    Font::Rendering rendering{Picture(width, height), {glyph.left, glyph.top - height}};
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const uint8_t coverage = glyph.bitmap.buffer[row * glyph.bitmap.pitch + x];
            // FreeType's first row is the top one here and the picture's is the bottom one, hence
            // the flip. Equal channels make white that is already multiplied by its alpha.
            rendering.picture.At(x, height - 1 - row) = {coverage, coverage, coverage, coverage};
        }
    }
    return rendering;
}

}  // namespace

Font::Font(const std::string& path) {
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) != 0) throw std::runtime_error("FreeType cannot start");
    library.reset(newLibrary, FT_Done_FreeType);
    FT_Face newFace = nullptr;
    if (FT_New_Face(newLibrary, path.c_str(), 0, &newFace) != 0)
        throw std::runtime_error(path + ": cannot be read as a font");
    // Declared after the library, the face is also released before it, as FreeType needs.
    face.reset(newFace, FT_Done_Face);

    FT_Load_Char(face.get(), 'H', FT_LOAD_NO_SCALE);
    capHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

Font& Font::Get() {
    static Font font(ShareFolder() + "/baked/font.otf");
    return font;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code);
    // A code that fails to load keeps an advance of 0 and is not tried again.
    if (isNew && FT_Load_Char(face.get(), code, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    }
    return entry->second;
}

Font::Rendering Font::Render(char32_t code, int pixelSize, float outline) {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face.get(), 0, pixelSize) != 0 ||
        FT_Load_Char(face.get(), code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    // The dot has to go before the letter grows, or it could outgrow the limit that identifies it.
    if (code == U'0') EraseDot(glyph, pixelSize);
    if (outline > 0) Grow(library.get(), glyph, outline);
    Rendering rendering;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        rendering = ToRendering(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // This is the bitmap after a successful conversion and still the outline after a failed one;
    // either is freed here.
    FT_Done_Glyph(glyph);
    return rendering;
}

}  // namespace slurpkin
