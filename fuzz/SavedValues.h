#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "core/services/NumberText.h"
#include "platform/Preferences.h"

namespace slurpkin::fuzz {

/// Fills the save from lines of a key, a tab and a value; keys may hold blanks. A value is written as the playtest's
/// `set` writes it: `5` is an int, `5.0` a float, `"5"` a text; `inf` and `-inf` are floats too, and whatever else a
/// text. A save damaged by hand or by a disk can hold any of them under any key, but no NaN: the file keeps none.
inline void Fill(Preferences& preferences, std::string_view lines) {
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        lines.remove_prefix(std::min(line.size() + 1, lines.size()));
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, tab);
        std::string_view value = line.substr(tab + 1);

        if (value.starts_with('"')) {
            value.remove_prefix(1);
            preferences.Set(key, std::string(value.substr(0, value.rfind('"'))));
        } else if (const auto number = ParseInt(value)) {
            preferences.Set(key, *number);
        } else if (const auto real = ParseFloat(value)) {
            preferences.Set(key, *real);
        } else if (value == "inf" || value == "-inf") {
            const float infinity = std::numeric_limits<float>::infinity();
            preferences.Set(key, value == "inf" ? infinity : -infinity);
        } else {
            preferences.Set(key, std::string(value));
        }
    }
}

}  // namespace slurpkin::fuzz
