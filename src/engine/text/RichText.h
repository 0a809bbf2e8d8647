#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace slurpkin {

/// A letter or an inline picture, with what the tags around it say.
struct RichLetter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;
    Sprite sprite;
};

/// Reads UTF-8 with the tags `<color=red>` or `<color=#RRGGBB>`, `<size=34>` or `<size=80%>`, their closing tags, and
/// `<sprite=0>`. Anything else in angle brackets is ordinary text, and a malformed byte becomes a question mark.
std::vector<RichLetter> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace slurpkin
