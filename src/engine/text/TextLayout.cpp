/*
 * Sets text in a box and draws it. The constructor parses the text, lets BestSize choose a font
 * size by trial, breaks the lines once more for that size and gives each letter its pen position.
 * Line breaking works in the style's full-size units throughout; a smaller font is expressed as a
 * larger room, and the results are scaled down at the end. Draw only reads what the constructor
 * stored.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"

namespace slurpkin {
namespace {

// Fractions of the font size.
constexpr float kLineHeight = 1.15f;
constexpr float kSpriteHeight = 1.05f;
constexpr float kSpriteGap = 0.08f;
/// Outlined letters stand apart by this share of the outline, or they would clot.
constexpr float kOutlineTracking = 0.25f;
/// Keeps a text that was measured to fit exactly from wrapping on a rounding error.
constexpr float kTolerance = 0.01f;

// A half-open range of letters, without the blanks at its end.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    /// Of its largest letter.
    float size = 0;
};

/// Lines and their measures at the style's full size.
struct Paragraph {
    std::vector<Line> lines;
    Vec2 size{0};
    // Set when a line ends where there is neither a blank nor a line feed to break at.
    bool breaksWord = false;
};

// Keeps the sprite's proportions: one of 200 by 100 at size 40 is 42 high and 84 wide.
float SpriteWidth(const RichLetter& letter) {
    return letter.size * kSpriteHeight * letter.sprite.Size().x / letter.sprite.Size().y;
}

// How far the pen moves, at full size. Measuring and placing both go through here, so that lines
// come out as wide as they were measured.
float Advance(const RichLetter& letter, const TextStyle& style) {
    if (letter.sprite) return SpriteWidth(letter) + 2 * kSpriteGap * letter.size;
    return Font::Get().Advance(letter.code) * letter.size + style.outlineWidth * kOutlineTracking;
}

/// Breaks letters into lines of a given width.
class LineBreaker {
public:
    LineBreaker(const std::vector<RichLetter>& letters, const TextStyle& style) : letters(letters), style(style) {}

    Paragraph Break(float width) const {
        Paragraph paragraph;
        // Without wrapping only line feeds end a line.
        const float limit = style.wrap ? width + kTolerance : std::numeric_limits<float>::infinity();
        // Each round moves forward: FindEnd takes at least one letter unless it stops at a line
        // feed, and SkipBreak then steps over that. A line feed at the very end of the text opens
        // no further line.
        for (size_t begin = 0; begin < letters.size();) {
            const size_t end = FindEnd(begin, limit);
            const Line& line = paragraph.lines.emplace_back(Measure(begin, end));
            paragraph.size.x = std::max(paragraph.size.x, line.width);
            paragraph.size.y += line.size * kLineHeight * (begin == 0 ? 1 : style.lineSpacing);
            begin = SkipBreak(end);
            // Nothing was skipped, so the line ended between two letters of a word.
            paragraph.breaksWord |= begin == end && end < letters.size();
        }
        if (style.tailRoom > 0 && !paragraph.lines.empty()) KeepTailRoom(paragraph, limit);
        return paragraph;
    }

private:
    // Reserves room behind the text, on the last line or on a line of its own. With a limit of 100
    // and a last line of 80, a tail of 30 does not fit and gets a new line as high as the last.
    void KeepTailRoom(Paragraph& paragraph, float limit) const {
        Line& last = paragraph.lines.back();
        if (last.width + style.tailRoom <= limit) {
            last.width += style.tailRoom;
        } else {
            // An empty range past the letters: it places none, but moves the tail to the start of
            // the new line. It is built before push_back, which may invalidate the reference to
            // the last line.
            const Line room{letters.size(), letters.size(), style.tailRoom, last.size};
            paragraph.lines.push_back(room);
            paragraph.size.y += room.size * kLineHeight * style.lineSpacing;
        }
        paragraph.size.x = std::max(paragraph.size.x, paragraph.lines.back().width);
    }

    bool Is(size_t index, char32_t code) const { return index < letters.size() && letters[index].code == code; }

    // With letters and blanks 10 wide and a limit of 35, "ab cd" passes the limit at c and ends at
    // the blank, index 2. A blank never triggers a break itself, so blanks may hang over the edge.
    // A first letter that is too wide stays, as a line needs at least one.
    size_t FindEnd(size_t begin, float limit) const {
        size_t lastBlank = begin;
        float width = 0;
        for (size_t i = begin; i < letters.size(); ++i) {
            if (Is(i, U'\n')) return i;
            width += Advance(letters[i], style);
            if (Is(i, U' ')) {
                lastBlank = i;
            } else if (width > limit && i > begin) {
                return lastBlank > begin ? lastBlank : i;
            }
        }
        return letters.size();
    }

    size_t SkipBreak(size_t end) const { return Is(end, U'\n') || Is(end, U' ') ? end + 1 : end; }

    Line Measure(size_t begin, size_t end) const {
        while (end > begin && Is(end - 1, U' ')) --end;
        // Starting from the first letter's size gives an empty line the height of its line feed.
        Line line{begin, end, 0, letters[begin].size};
        for (size_t i = begin; i < end; ++i) {
            line.width += Advance(letters[i], style);
            line.size = std::max(line.size, letters[i].size);
        }
        return line;
    }

    const std::vector<RichLetter>& letters;
    const TextStyle& style;
};

bool FitsIn(const Paragraph& paragraph, Vec2 room) {
    return !paragraph.breaksWord && paragraph.size.x <= room.x + kTolerance && paragraph.size.y <= room.y + kTolerance;
}

/// The largest size, in whole steps down from the style's, at which the text fits.
float BestSize(const LineBreaker& breaker, const TextStyle& style, Vec2 box) {
    // Shrinking is off unless the smallest size lies between 0 and the style's size.
    if (style.minSize <= 0 || style.minSize >= style.size) return style.size;
    for (float size = style.size; size > style.minSize; size -= 1) {
        // Instead of shrinking the letters, the box grows: at size 20 for a style of 40, a box 200
        // wide is tried as 400.
        const Vec2 room = box * (style.size / size);
        if (FitsIn(breaker.Break(room.x), room)) return size;
    }
    // Returned without a trial; the constructor finds out whether the text fits.
    return style.minSize;
}

void DrawGlyph(DrawList& list, const TextLayout::Letter& letter, float outlineWidth, const Affine& toWorld,
               Color color) {
    // The longer axis decides, so that a letter stretched in one direction is rendered large
    // enough for it.
    const float pixelsPerUnit = std::max(Length(toWorld.x), Length(toWorld.y)) * list.PixelsPerWorldUnit();
    // The reference is good only until the next Find, so it is used up within this call.
    const auto& glyph = GlyphCache::Get().Find(letter.code, letter.size * pixelsPerUnit, outlineWidth / letter.size);
    if (!glyph.texture) return;
    const Rect rect{letter.position + glyph.rect.min * letter.size, letter.position + glyph.rect.max * letter.size};
    list.AddQuad(glyph.texture, rect, glyph.uv, toWorld, color);
}

void DrawSprite(DrawList& list, const TextLayout::Letter& letter, const Affine& toWorld, float alpha) {
    // Centres the picture on the capitals: with a cap height of 0.7 it starts 0.175 of the size
    // below the baseline.
    const Vec2 corner = letter.position + Vec2{kSpriteGap, (Font::Get().CapHeight() - kSpriteHeight) / 2} * letter.size;
    const Vec2 size{SpriteWidth(letter), kSpriteHeight * letter.size};
    list.AddSprite(letter.sprite, {corner, corner + size}, toWorld, kWhite.WithAlpha(alpha));
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) {
    tail = {box.Center().x, box.max.y};
    // Leaves an empty layout that counts as fitting, and keeps the division by the style's size
    // below valid.
    if (style.size <= 0) return;
    const std::vector<RichLetter> parsed = ParseRichText(text, style);
    const LineBreaker breaker(parsed, style);
    fontSize = BestSize(breaker, style, box.Size());
    const float scale = fontSize / style.size;
    const Paragraph paragraph = breaker.Break(box.Size().x / scale);

    fits = FitsIn(paragraph, box.Size() / scale);
    lineCount = static_cast<int>(paragraph.lines.size());
    outlineWidth = style.outlineWidth * scale;
    // An alignment of 0 means left or bottom, 1 right or top. If the text is larger than the box
    // the remainder is negative, and a centred text runs over evenly on both sides.
    bounds.min = box.min + (box.Size() - paragraph.size * scale) * style.alignment;
    bounds.max = bounds.min + paragraph.size * scale;

    float bottom = bounds.max.y;
    for (const Line& line : paragraph.lines) {
        const float size = line.size * scale;
        // Has to follow the same spacing rule as Break, or the lines would not fill the bounds.
        bottom -= size * kLineHeight * (line.begin == 0 ? 1 : style.lineSpacing);
        // Capitals are centred in their line, which is what makes a label look centred on a button.
        Vec2 pen{box.min.x + (box.Size().x - line.width * scale) * style.alignment.x,
                 bottom + size * (kLineHeight - Font::Get().CapHeight()) / 2};
        for (size_t i = line.begin; i < line.end; ++i) {
            letters.push_back({parsed[i], pen});
            letters.back().size *= scale;
            // Scaled after measuring, because the outline's share of the advance is in full-size
            // units as well.
            pen.x += Advance(parsed[i], style) * scale;
        }
        // Each line overwrites this, so the last one decides.
        tail = pen + Vec2{0, size * Font::Get().CapHeight() / 2};
    }
}

void TextLayout::Draw(DrawList& list, const Affine& toWorld, Color color, Color outlineColor) const {
    // Ink can reach beyond the measured lines, so the visibility test allows one font size on each
    // side.
    const Vec2 overhang{fontSize};
    if (color.a <= 0 || !list.CanShow(toWorld.Apply(Rect{bounds.min - overhang, bounds.max + overhang}))) return;
    // Multiplies the alphas: an outline of 0.5 in a text faded to 0.5 is drawn at 0.25.
    const auto faded = [&](Color other) { return other.WithAlpha(other.a * color.a); };

    // Every outline lies behind every letter, and the pictures come last so that the letters share a draw call.
    for (const Letter& letter : letters) {
        if (outlineWidth > 0 && !letter.sprite) DrawGlyph(list, letter, outlineWidth, toWorld, faded(outlineColor));
    }
    for (const Letter& letter : letters) {
        // The text's own colour already carries its alpha; only a tag's colour still has to be
        // faded.
        if (!letter.sprite) DrawGlyph(list, letter, 0, toWorld, letter.color ? faded(*letter.color) : color);
    }
    for (const Letter& letter : letters) {
        if (letter.sprite) DrawSprite(list, letter, toWorld, color.a);
    }
}

}  // namespace slurpkin
