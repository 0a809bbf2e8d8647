/*
 * Turns script text into one flat list of lines, with included files put in where they are named.
 * `ReadScript` starts `Append`, which parses line by line and calls itself for each include. Words
 * stay text until a command asks for a number, so a bad number throws only then.
 */
#include "playtest/Script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include <fmt/core.h>

namespace slurpkin::playtest {
namespace {

// The first file has depth 0 and a file at depth 8 may include nothing more, so a file that
// includes itself ends in `BadScript` instead of endless recursion.
constexpr int kDeepestInclude = 8;

/// The whole word as a number of this type, or `BadScript` naming what it should have been.
template <class Number>
Number Parsed(const std::string& text, std::string_view what) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // `12px` parses as 12 but stops before the end, so it is refused, as is a number out of range.
    if (result.ec != std::errc{} || result.ptr != end) throw BadScript(fmt::format("'{}' is not {}", text, what));
    return value;
}

void Append(const std::string& path, int depth, std::vector<Line>& lines) {
    std::ifstream file(path);
    if (path != "-" && !file) throw BadScript(fmt::format("{}: cannot be read", path));
    std::istream& input = path == "-" ? std::cin : file;

    int number = 0;
    for (std::string text; std::getline(input, text);) {
        // Counted before blank lines are skipped, so the place matches the file.
        Line line = Line::Parse(text, fmt::format("{}:{}", path, ++number));
        if (line.words.empty()) continue;
        if (line.Command() != "include") {
            lines.push_back(std::move(line));
        } else if (line.ArgumentCount() == 1 && depth < kDeepestInclude) {
            Append(std::filesystem::path(path).parent_path() / line.Argument(0).text, depth + 1, lines);
        } else {
            throw BadScript(fmt::format("{}: include takes one file, which must not include itself", line.place));
        }
    }
}

}  // namespace

double Word::AsNumber() const {
    return Parsed<double>(text, "a number");
}

int Word::AsInt() const {
    return Parsed<int>(text, "a whole number");
}

Line Line::Parse(const std::string& text, std::string place) {
    constexpr const char* kBlanks = " \t\r";
    Line line{std::move(place), text, {}};
    // A `#` starts a comment only where a word would begin: `a#b` is one word.
    for (size_t at = text.find_first_not_of(kBlanks); at != std::string::npos && text[at] != '#';) {
        const bool quoted = text[at] == '"';
        const size_t start = quoted ? at + 1 : at;
        const size_t end = quoted ? text.find('"', start) : text.find_first_of(kBlanks, start);
        if (quoted && end == std::string::npos) throw BadScript(fmt::format("{}: a quote is not closed", line.place));
        line.words.push_back({text.substr(start, end - start), quoted});
        // An unquoted last word has `end` at npos, which makes this search return npos and ends
        // the loop.
        at = text.find_first_not_of(kBlanks, quoted ? end + 1 : end);
    }
    return line;
}

std::vector<Line> ReadScript(const std::string& path) {
    std::vector<Line> lines;
    Append(path, 0, lines);
    return lines;
}

}  // namespace slurpkin::playtest
