#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace slurpkin::playtest {

/// Judges whether the game is stuck as a player would: no panel has opened or closed for a long while, although
/// everything on the screen has been tapped since the screen last looked different. A screen with many things on it
/// takes a while to try out, and one tap may bring others into view, as the lamp of a dark room brings back the
/// house's menu; only a screen on which nothing is left to try is stuck.
class StuckWatch {
public:
    /// A screen is judged stuck only after this long without a panel opening or closing.
    static constexpr double kStuckSeconds = 120;
    /// After this long, what has not been tapped yet comes first, as a player looks for a way out.
    static constexpr double kRestlessSeconds = 30;
    /// How long the screen must have looked the same before it can be judged, so that an ad that has just come up, with
    /// nothing to tap yet, is given its time.
    static constexpr double kSettleSeconds = 30;
    /// A screen that keeps offering new things to tap without ever changing is stuck all the same.
    static constexpr double kHopelessSeconds = 600;

    /// Starts the count on these panels.
    void Begin(const std::vector<std::string>& panels, double seconds);
    /// Returns whether the panels changed since the last look, which starts the count again.
    bool See(const std::vector<std::string>& panels, double seconds);
    /// What can be tapped now, by place. When it differs from the last look, everything on it is to be tried again.
    void LookAt(const std::set<std::string>& tappable, double seconds);
    void Tapped(const std::string& place) { tapped.insert(place); }
    bool WasTapped(const std::string& place) const { return tapped.contains(place); }
    bool IsRestless(double seconds) const { return seconds - lastChange > kRestlessSeconds; }
    /// Why the game is stuck, or nothing.
    std::optional<std::string> Judge(double seconds) const;
    const std::vector<std::string>& Panels() const { return panels; }

private:
    size_t CountUntapped() const;

    std::vector<std::string> panels;
    double lastChange = 0;
    std::set<std::string> tappable;
    double lookedSince = 0;
    std::set<std::string> tapped;
};

}  // namespace slurpkin::playtest
