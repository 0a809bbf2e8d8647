/*
 * Parses numbers with from_chars, which ignores the locale. One template strips blanks and a plus
 * sign and accepts only a complete, finite match; the list parser hands it the pieces between
 * commas.
 */
#include "core/services/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace slurpkin {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blank text npos is clamped to the length; on the next line npos + 1 wraps to 0, and the
    // empty rest fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // from_chars refuses a leading plus. "+-5" keeps its plus and so fails instead of becoming -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::vector<int> numbers;
    // `<=` also visits the empty piece after a last comma, so "3,15," gives none.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::optional<int> number = ParseInt(text.substr(start, end - start));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        start = end + 1;
    }
    return numbers;
}

}  // namespace slurpkin
