#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace slurpkin::playtest {

/// The script itself is wrong.
class BadScript : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game did not do what the script expects.
class Failure : public std::runtime_error {
public:
    Failure(const std::string& expected, const std::string& found)
        : std::runtime_error("expected " + expected + "\n  found " + found) {}
};

struct Word {
    /// Throws `BadScript` when it is none.
    double AsNumber() const;
    /// A whole number that fits the save's int; throws `BadScript` otherwise.
    int AsInt() const;

    std::string text;
    bool quoted = false;
};

/// One command with its arguments.
struct Line {
    /// A blank line or a comment has no words.
    static Line Parse(const std::string& text, std::string place = "");

    const std::string& Command() const { return words.front().text; }
    /// From 0.
    const Word& Argument(size_t index) const { return words.at(index + 1); }
    size_t ArgumentCount() const { return words.size() - 1; }

    /// "file:line".
    std::string place;
    std::string text;
    std::vector<Word> words;
};

/// Reads a file, or standard input for "-". A line `include FILE` stands for that file, named from this one's folder.
std::vector<Line> ReadScript(const std::string& path);

}  // namespace slurpkin::playtest
