/*
 * Turns a colour's text into a `Color`: a palette name is first replaced by its hex text, which
 * then goes through the same parsing as any other. Text of another form gives no colour.
 */
#include "engine/math/Palette.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace slurpkin {
namespace {

constexpr auto kPalette = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"ink", "#3B2347"},
    {"cream", "#FFF6E5"},
    {"lilac", "#EADFF5"},
    {"green", "#6CCB4F"},
    {"blue", "#4FC3F7"},
    {"gold", "#FFC93C"},
    {"pink", "#FF7FA8"},
    {"violet", "#9B7BF2"},
    {"mint", "#5FD6B4"},
    {"coral", "#FF6B6B"},
    {"white", "#FFFFFF"},
    {"black", "#000000"},
    {"clear", "#FFFFFF00"},
});

constexpr size_t kOpaqueLength = std::string_view("#RRGGBB").size();
constexpr size_t kAlphaLength = std::string_view("#RRGGBBAA").size();

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, hex] : kPalette) {
        // The search can run on, since no name starts with "#" and so none matches the replaced
        // text.
        if (name == text) text = hex;
    }
    if (!text.starts_with('#') || (text.size() != kOpaqueLength && text.size() != kAlphaLength)) return std::nullopt;

    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character that is no hex digit, as in "#12G456".
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Adds full alpha as the lowest byte: 3B2347 becomes 3B2347FF, so red is byte 3 in both forms.
    if (text.size() == kOpaqueLength) bits = bits << 8 | 0xFF;
    const auto byte = [bits](int index) { return static_cast<int>(bits >> (8 * index) & 0xFF); };
    return Color::FromBytes(byte(3), byte(2), byte(1), byte(0));
}

}  // namespace slurpkin
