#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace slurpkin::playtest {

/// Judges whether the game is stuck as a player would: no panel has opened or closed for a long while, although
/// everything that can be tapped has been. A screen with many things on it may take a while to try out; only one on
/// which nothing is left to try is stuck.
class StuckWatch {
public:
    /// A screen is judged stuck only after this long unchanged, and once everything on it has been tapped.
    static constexpr double kStuckSeconds = 120;
    /// After this long unchanged, what has not been tapped yet comes first, as a player looks for a way out.
    static constexpr double kRestlessSeconds = 30;
    /// A screen that keeps offering new things to tap without ever changing is stuck all the same.
    static constexpr double kHopelessSeconds = 600;

    /// Starts the count on these panels.
    void Begin(const std::vector<std::string>& panels, double seconds);
    /// Returns whether the panels changed since the last look, which starts the count again.
    bool See(const std::vector<std::string>& panels, double seconds);
    void Tapped(const std::string& place) { tapped.insert(place); }
    bool WasTapped(const std::string& place) const { return tapped.contains(place); }
    bool IsRestless(double seconds) const { return seconds - lastChange > kRestlessSeconds; }
    /// Why the game is stuck, or nothing. `countUntapped` counts what can be tapped now and has not been since the
    /// change; it takes a look at everything, so it is asked only once the verdict depends on it.
    std::optional<std::string> Judge(double seconds, const std::function<size_t()>& countUntapped) const;
    const std::vector<std::string>& Panels() const { return panels; }

private:
    std::vector<std::string> panels;
    double lastChange = 0;
    std::set<std::string> tapped;
};

}  // namespace slurpkin::playtest
