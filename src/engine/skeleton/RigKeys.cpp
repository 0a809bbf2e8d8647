/*
 * Splits a line at its bars: the first section holds the keys, separated by commas, and the others
 * hold one option each. Values stay text here, because their meaning depends on what the line is
 * for; times and options become numbers at once.
 */
#include "engine/skeleton/RigKeys.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/assets/DataNode.h"
#include "engine/skeleton/RigNames.h"

namespace slurpkin {
namespace {

constexpr Ease kDefaultEase = Ease::InOutSine;

/// "VALUE", "TIME VALUE [EASE]" or "FROM-UNTIL VALUE [EASE]".
void ReadKey(std::string_view text, const DataNode& node, std::vector<RigKeys::Key>& keys) {
    std::vector<std::string_view> words = SplitTrimmed(text, ' ');
    // A lone value holds from the start: "5" is read as "0 5".
    if (words.size() == 1) words.insert(words.begin(), "0");
    if (words.size() > 3) node.Fail(fmt::format("expected 'time value ease', found '{}'", text));

    const std::optional<Ease> ease = words.size() == 3 ? ParseEase(words[2]) : kDefaultEase;
    if (!ease) node.Fail(fmt::format("there is no ease '{}'", words[2]));
    // ".2-.5 1.3" gives keys at .2 and .5 with the same value and ease. Equal times pass the check
    // below, earlier ones fail, also across the commas.
    for (std::string_view timeText : SplitTrimmed(words[0], '-')) {
        const float time = ReadRigNumber(timeText, node);
        if (!keys.empty() && time < keys.back().time) node.Fail(fmt::format("the key '{}' is out of order", text));
        keys.push_back({time, words[1], *ease});
    }
}

void ReadOption(std::string_view text, const DataNode& node, RigKeys& line) {
    const std::vector<std::string_view> words = SplitTrimmed(text, ' ');
    for (auto [name, field] :
         {std::pair{"every", &line.every}, {"wave", &line.wave}, {"stagger", &line.stagger}, {"delay", &line.delay}}) {
        if (words.size() != 2 || words[0] != name) continue;
        *field = ReadRigNumber(words[1], node);
        return;
    }
    node.Fail(fmt::format("expected every, wave, stagger or delay with its seconds, found '{}'", text));
}

}  // namespace

RigKeys RigKeys::Read(const DataNode& node) {
    RigKeys line;
    const std::vector<std::string_view> sections = SplitTrimmed(node.AsText(), '|');
    // A blank text has no sections, and front() needs one.
    if (!sections.empty()) {
        for (std::string_view key : SplitTrimmed(sections.front(), ',')) ReadKey(key, node, line.keys);
    }
    if (line.keys.empty()) node.Fail("expected keys");
    for (size_t i = 1; i < sections.size(); ++i) ReadOption(sections[i], node, line);
    return line;
}

float ReadRigNumber(std::string_view text, const DataNode& where) {
    float value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // from_chars stops quietly at the first character that does not fit, so "1.5x" is caught by
    // the end, and it accepts "inf" and "nan", which are refused here.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        where.Fail(fmt::format("expected a number, found '{}'", text));
    }
    return value;
}

}  // namespace slurpkin
