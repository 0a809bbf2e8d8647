/*
 * Diverts the log into a list that a test can search, counts the lines of level Trouble apart, and
 * puts the earlier sink back at the end.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace slurpkin {

/// Collects the log's lines for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        // SetSink hands back the sink it replaces; nested captures must therefore end in reverse
        // order.
        previous = Log::SetSink([this](Log::Level level, std::string_view line) {
            lines.emplace_back(line);
            if (level == Log::Level::Trouble) ++troubles;
        });
    }
    ~LogCapture() { Log::SetSink(std::move(previous)); }

    bool Mentions(std::string_view text) const {
        return std::ranges::any_of(lines,
                                   [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> lines;
    int troubles = 0;

private:
    Log::Sink previous;
};

}  // namespace slurpkin
