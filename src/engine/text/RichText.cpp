/*
 * Turns tagged text into a flat list of letters that each carry their own size and colour. The
 * parser walks the text once, and at each angle bracket tries a tag before it falls back to a
 * plain character. Opening tags push onto a stack for sizes or colours, closing tags pop it, and
 * each letter takes what is on top.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>

#include "engine/math/Palette.h"

namespace slurpkin {
namespace {

constexpr Color kRed = Color::FromBytes(232, 62, 76);
constexpr char32_t kPictureCode = U'\uFFFC';
constexpr float kMaxSize = 2000;

/// Takes one character off the front of the text.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    // The leading ones of the first byte give the sequence's length, and the mask strips them. For
    // C3 A9 the length is 2, C3 leaves 3, and 3 << 6 | 0x29 makes E9, an é.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text and is read next as a character of its
        // own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

// The whole text must be the number: trailing characters, an empty text or a value out of range
// give nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : style(style), sizes{style.size} {}

    std::vector<RichLetter> Parse(std::string_view text) {
        while (!text.empty()) {
            // When a tag is refused, only its bracket is taken as a letter and reading goes on
            // right behind it. So in "<<size=34>" the first bracket is shown and the tag after it
            // still works.
            const size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else if (const char32_t code = TakeCode(text); code != U'\r') {
                letters.push_back({code, sizes.back(), colors.back()});
            }
        }
        return std::move(letters);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = tag.substr(equals + 1);
        if (name == "color") return OpenColor(value);
        if (name == "size") return OpenSize(value);
        return name == "sprite" && AddSprite(value);
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = value == "red" ? kRed : ParseColor(value);
        if (color) colors.push_back(color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        const bool isPercent = value.ends_with('%');
        const float number = ParseNumber<float>(value.substr(0, value.size() - (isPercent ? 1 : 0))).value_or(0);
        // A percentage refers to the style's size, not to the enclosing tag's: with a style of 40,
        // 80% is 32 even inside another size tag.
        const float size = isPercent ? style.size * number / 100 : number;
        // A size that is not a number fits nowhere either.
        const bool fits = size > 0 && size <= kMaxSize;
        if (!fits) return false;
        sizes.push_back(size);
        return true;
    }

    bool AddSprite(std::string_view value) {
        const std::optional<size_t> index = ParseNumber<size_t>(value);
        if (!index || *index >= style.sprites.size()) return false;
        // A picture takes the current size but no colour from the tags around it.
        letters.push_back({kPictureCode, sizes.back(), std::nullopt, style.sprites[*index]});
        return true;
    }

    // The bottom entry is the style's own and stays, so back() is valid at any time. A closing tag
    // without an opening one changes nothing, but is still swallowed.
    static bool Close(auto& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    const TextStyle& style;
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<RichLetter> letters;
};

}  // namespace

std::vector<RichLetter> ParseRichText(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}

}  // namespace slurpkin
