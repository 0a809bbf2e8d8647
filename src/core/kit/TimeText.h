#pragma once

#include <string>

#include "platform/DateTime.h"

namespace slurpkin {

/// "05:07". Hours are left out, and a span that has run out reads as zero.
std::string MinutesSeconds(TimeSpan span);
/// "01:05:07". Days are left out, and a span that has run out reads as zero.
std::string HoursMinutesSeconds(TimeSpan span);
/// "65:07": the minutes count on past the hour. A span that has run out reads as zero.
std::string TotalMinutesSeconds(TimeSpan span);

}  // namespace slurpkin
