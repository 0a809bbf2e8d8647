#pragma once

#include <optional>
#include <string>

#include "engine/assets/AssetStore.h"

namespace slurpkin::bench {

/// What is left of the game after some rounds of play, to compare the counts after few and after many.
struct Leftovers {
    int objects = 0;
    int routines = 0;
    int spritePages = 0;
    int storedAssets = 0;

    bool operator==(const Leftovers&) const = default;
};

/// Plays the rounds of bench/rounds/round.play from the home, and counts after each of the two numbers.
std::pair<Leftovers, Leftovers> CountAfterRounds(AssetStore& assets, const std::string& folder, int few, int many);

/// Virtual seconds per real second: the game left to run at the home without drawing, or under the monkey.
double WaitSpeed(AssetStore& assets, double seconds);
struct MonkeyRun {
    double speed = 0;
    /// What stopped it early, if anything did.
    std::string fault;
};
MonkeyRun MonkeySpeed(AssetStore& assets, double seconds);

/// Seconds from starting the game's own program to its first frame on the screen, or nothing without a display. The
/// probe is a library that the program loads first and that reports its first picture shown.
std::optional<double> FirstFrameSeconds(const std::string& game, const std::string& probe, const std::string& display);

}  // namespace slurpkin::bench
