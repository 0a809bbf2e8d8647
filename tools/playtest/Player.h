#pragma once

#include "playtest/Finger.h"
#include "playtest/Game.h"
#include "playtest/Script.h"

namespace slurpkin::playtest {

/// Carries out a script's lines on a game. docs/playtest.md lists them.
class Player {
public:
    explicit Player(Game& game) : game(game), finger(game) {}

    /// Throws `BadScript` for an unknown command or the wrong number of arguments, without running anything.
    static void Validate(const Line& line);
    /// Throws `Failure` when the line does not hold.
    void Play(const Line& line);

    Game& GetGame() const { return game; }

private:
    struct Command;

    static const Command& Lookup(const Line& line);

    void Set(const Line& line);
    void Remote(const Line& line);
    void Date(const Line& line);
    void Network(const Line& line);
    void Ads(const Line& line);
    void Consent(const Line& line);
    void Share(const Line& line);
    void Tilt(const Line& line);
    void Key(const Line& line);
    void See(const Line& line);
    void Gone(const Line& line);
    void ReadsText(const Line& line);
    void Saved(const Line& line);
    void SavedPicture(const Line& line);
    void Loaded(const Line& line);
    void Animation(const Line& line);
    void Event(const Line& line);
    void NoEvent(const Line& line);

    Game& game;
    Finger finger;
};

}  // namespace slurpkin::playtest
