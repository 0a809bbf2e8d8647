#pragma once

#include <compare>
#include <map>

#include "engine/render/Texture.h"

namespace slurpkin {

class Font;

/// Keeps rendered letters on a few textures. Letters are rendered at a short ladder of sizes, always somewhat larger
/// than they are shown: they stay sharp at any position and angle, and a label that an animation scales passes through
/// a handful of renderings instead of needing a new one every frame.
class GlyphCache {
public:
    struct Glyph {
        /// Null for a letter without ink.
        TextureHandle texture;
        Rect uv;
        /// Around the pen, in fractions of the font size.
        Rect rect;
    };

    explicit GlyphCache(Font& font) : font(font) {}
    static GlyphCache& Get();

    /// A letter for showing at a font size of so many screen pixels. `outline` is a fraction of the font size. The
    /// reference lasts until the next call.
    const Glyph& Find(char32_t code, float shownPixels, float outline);
    int GlyphCount() const { return static_cast<int>(glyphs.size()); }

private:
    struct Key {
        char32_t code;
        int pixelSize;
        int outlineSteps;

        auto operator<=>(const Key&) const = default;
    };

    Glyph Render(const Key& key);
    void MakeRoom(int width, int height);

    Font& font;
    std::map<Key, Glyph> glyphs;
    TextureHandle page;
    int pageCount = 0;
    /// The page fills in rows, from the bottom left.
    int nextX = 0;
    int rowBottom = 0;
    int rowTop = 0;
};

}  // namespace slurpkin
