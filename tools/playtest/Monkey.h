#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Random.h"

namespace slurpkin::playtest {

class Game;
class Player;

/// Plays at random, mostly on what can be tapped, and fails on a fault, on a negative balance or stock, and when the
/// game is stuck. It acts only through script lines, so its steps can be replayed as a script.
class Monkey {
public:
    explicit Monkey(Player& player);

    void Run(double seconds);

private:
    void Step();
    void Do(const std::string& line);
    void Watch();
    void SaveSteps() const;

    void TapSomething();
    void DoubleTap();
    void TapAnywhere();
    void Drag();
    void Linger();
    void ChangeAds();
    void ChangeNetwork();
    void JumpClock();
    void Pause();
    void Restart();
    void Tilt();

    /// Screen points, as a script writes them.
    std::string Anywhere();
    std::string SomewhereTappable();
    template <class List>
    auto OneOf(const List& list) {
        return list[static_cast<size_t>(chance.Range(0, static_cast<int>(std::size(list))))];
    }

    Player& player;
    Game& game;
    Generator chance;
    std::vector<std::string> steps;
    std::set<std::string> reached;
    std::vector<std::string> openPanels;
    double lastChange = 0;
};

}  // namespace slurpkin::playtest
