#include "playtest/StuckWatch.h"

#include <fmt/format.h>

namespace slurpkin::playtest {

void StuckWatch::Begin(const std::vector<std::string>& now, double seconds) {
    panels = now;
    lastChange = seconds;
    tapped.clear();
}

bool StuckWatch::See(const std::vector<std::string>& now, double seconds) {
    if (now == panels) return false;
    Begin(now, seconds);
    return true;
}

std::optional<std::string> StuckWatch::Judge(double seconds, const std::function<size_t()>& countUntapped) const {
    const double unchanged = seconds - lastChange;
    if (unchanged <= kStuckSeconds) return std::nullopt;
    const size_t untapped = countUntapped();
    if (untapped == 0) {
        return fmt::format("the game stuck for {:.0f} s, with all {} things on the screen tapped", unchanged,
                           tapped.size());
    }
    if (unchanged > kHopelessSeconds) {
        return fmt::format("the game stuck for {:.0f} s, with {} things never tapped", unchanged, untapped);
    }
    return std::nullopt;
}

}  // namespace slurpkin::playtest
