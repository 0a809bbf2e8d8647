/*
 * Takes UTC as seconds added to a default `DateTime`, and local time as UTC plus the zone's offset
 * at that very moment, daylight saving included.
 */
#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <ctime>

namespace slurpkin {

DateTime SystemClock::Now() const {
    const DateTime utc = UtcNow();
    const auto seconds = static_cast<std::time_t>((utc - DateTime()).TotalSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime SystemClock::UtcNow() const {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime().AddSeconds(sinceEpoch.count());
}

}  // namespace slurpkin
