#pragma once

#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Layout.h"

namespace slurpkin {

/// A label in the game's font. It wraps in its object's rectangle and shrinks until it fits; on an object without a
/// size it is one line around the pivot. It takes the tags color, size and sprite, and never blocks the pointer.
class Text final : public Drawable {
public:
    static void Describe(Schema<Text>& schema);

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    void SetText(int number) { text = std::to_string(number); }
    /// The width of the text when it neither wraps nor shrinks.
    float PreferredWidth();
    /// The text as it is set in its rectangle now.
    const TextLayout& Lines();

    void Awake() override;
    void Draw(DrawList& list) override;

    std::string text;
    float size = 48;
    /// It shrinks no further than this; 0 never shrinks.
    float minSize = 28;
    Color color = kInk;
    /// How far the outline reaches beyond the letters.
    float outline = 0;
    Color outlineColor = kInk;
    Alignment align;
    /// Kept free after the last letter for what follows the text (`TextTail` sets it).
    float tailRoom = 0;

private:
    static constexpr Color kInk = Color::FromBytes(0x3B, 0x23, 0x47);

    /// A layout that is made again only when what it was made from has changed.
    struct Cache {
        const TextLayout& Get(const std::string& newText, const TextStyle& newStyle, const Rect& newBox);

        std::string text;
        TextStyle style;
        Rect box;
        std::optional<TextLayout> layout;
    };

    TextStyle Style(bool boxed) const;

    bool wrap = true;
    float lineSpacing = 1;
    std::vector<Sprite> sprites;
    /// A localised entry that replaces the text, which then serves as its default.
    std::string key;
    Cache shown;
    Cache unboxed;
};

}  // namespace slurpkin
