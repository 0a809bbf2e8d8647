#include "core/kit/TimeText.h"

#include <algorithm>

#include <fmt/core.h>

namespace slurpkin {

std::string MinutesSeconds(TimeSpan span) {
    span = std::max(span, TimeSpan{});
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string HoursMinutesSeconds(TimeSpan span) {
    return fmt::format("{:02}:{}", std::max(span, TimeSpan{}).Hours(), MinutesSeconds(span));
}

}  // namespace slurpkin
