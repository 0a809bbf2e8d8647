#pragma once

#include <string_view>
#include <vector>

#include "engine/text/RichText.h"

namespace slurpkin {

class DrawList;

/// A text set in a box: broken into lines, shrunk to fit and aligned. Making one needs no graphics card and renders
/// nothing; keep it for as long as the text, the style and the box stay the same. What does not fit runs over the box.
class TextLayout {
public:
    struct Letter : RichLetter {
        /// The pen on the baseline, in the box's coordinates.
        Vec2 position{0};
    };

    TextLayout() = default;
    /// `text` may hold the tags of `ParseRichText`.
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// What the lines take up, in the box's coordinates.
    const Rect& Bounds() const { return bounds; }
    Vec2 Size() const { return bounds.Size(); }
    int LineCount() const { return lineCount; }
    /// The style's size after shrinking.
    float FontSize() const { return fontSize; }
    /// Whether it stays inside the box with no word broken.
    bool Fits() const { return fits; }
    const std::vector<Letter>& Letters() const { return letters; }
    /// Just past the last letter, at the middle of its capitals, in the box's coordinates: where a word that went on
    /// after the text would stand. The box's top middle for an empty text.
    Vec2 Tail() const { return tail; }

    /// `color` is for the letters that no tag colours; its alpha fades everything.
    void Draw(DrawList& list, const Affine& toWorld, Color color, Color outlineColor = kWhite) const;

private:
    std::vector<Letter> letters;
    Rect bounds;
    Vec2 tail{0};
    int lineCount = 0;
    float fontSize = 0;
    float outlineWidth = 0;
    bool fits = true;
};

}  // namespace slurpkin
