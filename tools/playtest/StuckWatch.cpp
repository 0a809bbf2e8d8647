/*
 * Decides from two times whether the game is stuck. A change of panels restarts both, while a
 * change in what can be tapped restarts only the second. Either one forgets the taps so far, so a
 * changed screen must be tried afresh.
 */
#include "playtest/StuckWatch.h"

#include <algorithm>

#include <fmt/format.h>

namespace slurpkin::playtest {

void StuckWatch::Begin(const std::vector<std::string>& now, double seconds) {
    panels = now;
    lastChange = seconds;
    lookedSince = seconds;
    tappable.clear();
    tapped.clear();
}

bool StuckWatch::See(const std::vector<std::string>& now, double seconds) {
    if (now == panels) return false;
    Begin(now, seconds);
    return true;
}

// `lastChange` stays, so things that keep coming and going cannot put off the hopeless limit.
void StuckWatch::LookAt(const std::set<std::string>& now, double seconds) {
    if (now == tappable) return;
    tappable = now;
    lookedSince = seconds;
    tapped.clear();
}

size_t StuckWatch::CountUntapped() const {
    return static_cast<size_t>(
        std::ranges::count_if(tappable, [this](const std::string& place) { return !tapped.contains(place); }));
}

std::optional<std::string> StuckWatch::Judge(double seconds) const {
    const double unchanged = seconds - lastChange;
    if (unchanged <= kStuckSeconds) return std::nullopt;
    const size_t untapped = CountUntapped();
    // A screen with nothing to tap has 0 untapped and counts as fully tried, once it has settled.
    if (untapped == 0 && seconds - lookedSince > kSettleSeconds) {
        return fmt::format("the game stuck for {:.0f} s, with all {} things on the screen tapped", unchanged,
                           tappable.size());
    }
    if (unchanged > kHopelessSeconds) {
        return fmt::format("the game stuck for {:.0f} s, with {} things never tapped", unchanged, untapped);
    }
    return std::nullopt;
}

}  // namespace slurpkin::playtest
