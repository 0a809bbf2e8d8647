#include "core/kit/TimeText.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

namespace slurpkin {

std::string MinutesSeconds(TimeSpan span) {
    span = std::max(span, TimeSpan{});
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string HoursMinutesSeconds(TimeSpan span) {
    return fmt::format("{:02}:{}", std::max(span, TimeSpan{}).Hours(), MinutesSeconds(span));
}

std::string TotalMinutesSeconds(TimeSpan span) {
    span = std::max(span, TimeSpan{});
    // A span far ahead (a saved end from before the clock was set back) has more minutes than an int holds.
    return fmt::format("{:02}:{:02}", static_cast<std::int64_t>(span.TotalMinutes()), span.Seconds());
}

}  // namespace slurpkin
