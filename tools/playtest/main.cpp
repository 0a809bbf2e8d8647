/*
 * Plays scripts against the game on an offscreen context, checks the assets on request, and tells
 * the outcome by the exit code. One asset store and one view serve the whole run, while each
 * script gets a game and a player of its own. A failed script is reported and the next one still
 * runs, but a script that makes no sense ends the run through an exception that `main` turns into
 * its code.
 */
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/render/SceneView.h"
#include "platform/Log.h"
#include "platform/ShareFolder.h"
#include "platform/desktop/OffscreenContext.h"
#include "playtest/AssetCheck.h"
#include "playtest/Inspect.h"
#include "playtest/Player.h"

namespace slurpkin::playtest {
namespace {

// Ordered from best to worst, because `Main` combines results with `std::max`. A command line that
// cannot be parsed also gives `kBadScript`.
enum ExitCode { kHeld = 0, kFailed = 1, kBadScript = 2 };

void ReportFailure(const Game& game, const Line& line, const std::exception& error, const std::string& script) {
    fmt::print(stderr, "{}: {}\n  {}\n", line.place, line.text, error.what());
    // The panels and the screenshot come from the running game; without one, the line and its
    // error are all there is to report.
    if (!game.IsRunning()) return;
    fmt::print(stderr, "  open panels: {}\n", fmt::join(OpenPanels(), ", "));
    // Standard input has no file name to borrow, so its picture is `script-failed.png`, while
    // `tests/shop.txt` gives `shop-failed.png`.
    const std::string name = script == "-" ? "script" : std::filesystem::path(script).stem().string();
    fmt::print(stderr, "  screenshot: {}\n", game.Shoot(name + "-failed.png"));
}

ExitCode PlayScript(const std::string& path, AssetStore& assets, const Game::Options& options) {
    const std::vector<Line> lines = ReadScript(path);
    Game game(assets, options);
    Player player(game);
    const Line* current = nullptr;
    try {
        // The whole script is validated before its first line is played, so a mistake at the end
        // shows up at once. Both loops keep `current` on the line in hand, for the handlers below
        // to name.
        for (const Line& line : lines) Player::Validate(*(current = &line));
        for (const Line& line : lines) player.Play(*(current = &line));
    } catch (const BadScript& error) {
        // Thrown again as `BadScript`, now with the place in front, because `main` chooses the
        // exit code by the type.
        throw BadScript(fmt::format("{}: {}", current->place, error.what()));
    } catch (const std::exception& error) {
        ReportFailure(game, *current, error, path);
        return kFailed;
    }
    fmt::print("{}: held, {:.0f} virtual seconds\n", path, game.Seconds());
    return kHeld;
}

ExitCode RunAssetCheck(AssetStore& assets) {
    const ScriptedServices services;
    // Neither the engine nor the services are passed on; they are there to exist during the check,
    // and the engine is destroyed first.
    const Engine engine(assets, {});
    const std::vector<std::string> problems = CheckAssets(assets);
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    fmt::print("{} templates, {} problems\n", assets.Keys(AssetStore::kTemplate).size(), problems.size());
    return problems.empty() ? kHeld : kFailed;
}

int Main(int argc, char** argv) {
    Game::Options options;
    std::vector<std::string> scripts;
    std::pair<int, int> size{options.size.x, options.size.y};
    bool checkAssets = false;
    bool showLog = false;

    CLI::App app("Runs Slurpkin under a script, without a window.");
    app.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Seeds the game's chance and the monkey");
    app.add_option("--save", options.saveFile, "A save to play on, in place of an empty one");
    app.add_option("--out", options.outFolder, "Where screenshots go");
    app.add_flag("--log", showLog, "Prints the game's log");
    app.add_flag("--check-assets", checkAssets, "Loads every asset and reports what is wrong");
    app.add_option("SCRIPT", scripts, "Script files; - is standard input");
    app.require_option(1, 0);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well, with exit code 0, and so counts as success.
        return app.exit(error) == 0 ? kHeld : kBadScript;
    }
    options.size = {size.first, size.second};
    if (showLog) Log::SetSink([](Log::Level, std::string_view line) { fmt::print(stderr, "log: {}\n", line); });

    AssetStore assets(ShareFolder());
    // The view is built on the context, and locals are destroyed in reverse, so each goes before
    // what it rests on and all outlast the games.
    OffscreenContext context;
    SceneView view(context);
    const Provided<SceneView> provided(view);

    ExitCode result = checkAssets ? RunAssetCheck(assets) : kHeld;
    // Results of 0, 1 and 0 give 1: a later success does not hide a failure.
    for (const std::string& script : scripts) result = std::max(result, PlayScript(script, assets, options));
    return result;
}

}  // namespace
}  // namespace slurpkin::playtest

int main(int argc, char** argv) {
    using namespace slurpkin::playtest;
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return dynamic_cast<const BadScript*>(&error) != nullptr ? kBadScript : kFailed;
    }
}
