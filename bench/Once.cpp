/*
 * Takes the figures that need one run rather than many frames: what rounds of play leave behind,
 * how fast playtest runs, and how soon the real program shows a picture. The first two play a
 * fresh game inside this process, with no draw hook set. The last starts the program as a child
 * and waits on a pipe that the child inherits.
 */
#include "Once.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Figures.h"
#include "MeasuredGame.h"
#include "engine/async/Scheduler.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Use.h"
#include "playtest/Player.h"

extern char** environ;

namespace slurpkin::bench {
namespace {

constexpr int kFirstFrameTimeoutMs = 20'000;

// The objects and routines are reached through `Use`, not through a game passed in, so this is
// called while the game being counted is still alive.
Leftovers Count(AssetStore& assets) {
    return {
        .objects = static_cast<int>(Use<Scene>().ObjectCount()),
        .routines = static_cast<int>(Use<Scheduler>().Count()),
        .spritePages = SpriteLibrary::Get().LoadedPageCount(),
        .storedAssets = assets.CachedCount(),
    };
}

// With 600 virtual seconds played in 3000 ms, this gives 600 / 3 = 200. An exception from `run`
// passes through, and then there is no figure.
double Speed(playtest::Game& game, const std::function<void()>& run) {
    const double virtualStart = game.Seconds();
    const Clock::time_point start = Clock::now();
    run();
    return (game.Seconds() - virtualStart) / (MillisecondsBetween(start, Clock::now()) / 1000);
}

}  // namespace

// One game goes through all the rounds, so whatever a round fails to release adds up. `few` must
// lie from 1 to `many`, or the first count stays at zeros.
std::pair<Leftovers, Leftovers> CountAfterRounds(AssetStore& assets, const std::string& folder, int few, int many) {
    playtest::Game game(assets, {});
    playtest::Player player(game);
    PlayScript(player, folder + "/start.play");
    Leftovers afterFew;
    for (int round = 1; round <= many; ++round) {
        PlayScript(player, folder + "/round.play");
        if (round == few) afterFew = Count(assets);
    }
    return {afterFew, Count(assets)};
}

double WaitSpeed(AssetStore& assets, double seconds) {
    playtest::Game game(assets, {});
    game.Start();
    return Speed(game, [&] { game.Wait(seconds); });
}

MonkeyRun MonkeySpeed(AssetStore& assets, double seconds) {
    playtest::Game game(assets, {});
    playtest::Player player(game);
    game.Start();
    MonkeyRun run;
    // The fault is caught inside the timed work, so the speed still covers the part played before
    // it.
    run.speed = Speed(game, [&] {
        try {
            player.Play(playtest::Line::Parse("monkey " + std::to_string(seconds)));
        } catch (const std::exception& error) {
            run.fault = error.what();
        }
    });
    return run;
}

std::optional<double> FirstFrameSeconds(const std::string& game, const std::string& probe, const std::string& display) {
    // Leaves before anything is started or created.
    if (display.empty()) return std::nullopt;
    int report[2];
    if (pipe(report) != 0) throw std::runtime_error("no pipe for the first frame");
    const std::string data = std::filesystem::temp_directory_path() / ("slurpkin-bench-" + std::to_string(getpid()));
    std::vector<std::string> environment{"DISPLAY=" + display, "LD_PRELOAD=" + probe,
                                         "SLURPKIN_FIRST_FRAME_FD=" + std::to_string(report[1])};
    for (char** variable = environ; *variable != nullptr; ++variable) environment.emplace_back(*variable);
    std::vector<char*> variables;
    // Pointers are taken only once the vector is complete, since its growth would move the strings
    // and leave them dangling.
    for (std::string& variable : environment) variables.push_back(variable.data());
    variables.push_back(nullptr);
    std::vector<std::string> arguments{game, "--data-dir", data, "--offline"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // Both lists must end in null, as that is how the new program finds their end.
    argv.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, game.c_str(), nullptr, nullptr, argv.data(), variables.data()) != 0) {
        throw std::runtime_error("cannot start " + game);
    }
    close(report[1]);
    pollfd shown{.fd = report[0], .events = POLLIN};
    const bool arrived = poll(&shown, 1, kFirstFrameTimeoutMs) == 1;
    // Read before the child is stopped, so that its shutdown is not part of the figure.
    const double seconds = MillisecondsBetween(start, Clock::now()) / 1000;
    close(report[0]);
    kill(child, SIGTERM);
    // Reaps the child, and makes sure that it is gone before its data folder is removed.
    waitpid(child, nullptr, 0);
    std::filesystem::remove_all(data);
    // Thrown last, so that a timeout leaves neither the process nor its folder behind.
    if (!arrived) throw std::runtime_error(game + " showed no frame");
    return seconds;
}

}  // namespace slurpkin::bench
