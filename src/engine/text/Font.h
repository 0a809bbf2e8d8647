#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Picture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace slurpkin {

/// A typeface: its measures, as fractions of the font size, and its letters as pixels. Nothing is hinted, so a text
/// has the same shape at every resolution.
class Font {
public:
    /// A letter in white, and where its bottom left corner lies from the pen, in pixels.
    struct Rendering {
        Picture picture;
        Vec2 offset{0};
    };

    /// Throws when the file cannot be read.
    explicit Font(const std::string& path);
    /// The game's one font.
    static Font& Get();

    float Advance(char32_t code);
    float CapHeight() const { return capHeight; }
    /// With `outline` above 0, the letter grown by that many pixels all round.
    Rendering Render(char32_t code, int pixelSize, float outline);

private:
    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<FT_FaceRec_> face;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace slurpkin
