#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Random.h"
#include "playtest/StuckWatch.h"

namespace slurpkin {
class GameObject;
}

namespace slurpkin::playtest {

class Game;
class Player;

/// Plays at random, mostly on what can be tapped, and fails on a fault, on a negative balance or stock, and when the
/// game is stuck: no panel has opened or closed for a long while although it has tapped everything there is to tap.
/// It acts only through script lines, so its steps can be replayed as a script.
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
    /// Leaves the game be for a while, as a player who watches the pet.
    void PutDown();
    void ChangeAds();
    void ChangeNetwork();
    void JumpClock();
    void Pause();
    void Restart();
    void Tilt();

    /// Screen points, as a script writes them.
    std::string Anywhere();
    /// Somewhere that a press reaches a button or a touchable thing. Once the screen has stood unchanged for a while,
    /// things not yet tapped on it come first, as a restless player tries what is left. Before that, things never
    /// tapped at all come first now and then, and what has changed the panels before is mostly left alone.
    std::string SomewhereTappable(bool tapping = false);
    std::optional<std::string> ReachOneOf(std::vector<const GameObject*> candidates, bool tapping);
    /// The places of what a press reaches now.
    std::set<std::string> TappablePlaces() const;
    template <class List>
    auto OneOf(const List& list) {
        return list[static_cast<size_t>(chance.Range(0, static_cast<int>(std::size(list))))];
    }

    Player& player;
    Game& game;
    Generator chance;
    std::vector<std::string> steps;
    std::set<std::string> reached;
    StuckWatch watch;
    /// What has been tapped in the whole run, by its place in the tree.
    std::set<std::string> everTapped;
    /// What has opened or closed a panel when tapped, and the place tapped in this step.
    std::set<std::string> waysOut;
    std::string lastTapped;
};

}  // namespace slurpkin::playtest
