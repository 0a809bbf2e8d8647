/*
 * Reads the command line, builds the platform, window, view, sound and engine in that order, and
 * runs the game until it ends. Failures travel as exceptions up to main, which prints one line and
 * turns them into an exit status: 0 for a normal end or a request for help, 1 for a failure, 2 for
 * bad usage. The objects are locals of Play, so they are torn down in reverse and the engine goes
 * first.
 */
#include <cstdio>
#include <optional>
#include <random>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/DesktopServices.h"
#include "app/GameLoop.h"
#include "core/startup/PreLoad.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioOutput.h"
#include "engine/render/SceneView.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/Font.h"
#include "platform/Services.h"
#include "platform/ShareFolder.h"
#include "platform/desktop/SdlWindow.h"

namespace slurpkin {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;
constexpr std::string_view kIcon = "core/startup/art/appIcon";

struct CommandLine {
    std::optional<std::array<int, 2>> size;
    // The installed config folder is the default, and stays unless --config replaces it.
    DesktopServices::Options services{.configFolder = ShareFolder() + "/config"};
};

// Reads number, letter, number, and then demands the end of the text. "540x960" passes; "540"
// fails for want of a second number, "540x960px" because text is left over, and "100x900" because
// 100 is below the smallest side. The exception is one of CLI11's parse errors, so it ends in the
// bad usage status.
std::array<int, 2> ParseSize(const std::string& text) {
    std::istringstream in(text);
    int width = 0, height = 0;
    char times = 0;
    in >> width >> times >> height;
    if (in.fail() || !in.eof() || times != 'x' || std::min(width, height) < kSmallestSide ||
        std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError("--size", fmt::format("expected a size such as 540x960, each side from {} to {}",
                                                         kSmallestSide, kLargestSide));
    }
    return {width, height};
}

void DescribeOptions(CLI::App& app, CommandLine& line) {
    // The options write straight into line through references, so it has to live until parsing is
    // over.
    const auto setSize = [&line](const std::string& text) { line.size = ParseSize(text); };
    app.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    app.add_option("--data-dir", line.services.dataFolder, "Where the save and the log are kept")->type_name("DIR");
    app.add_option("--config", line.services.configFolder, "The folder of remote.json and services.yaml")
        ->type_name("DIR");
    app.add_flag("--offline", line.services.offline, "Play as a device without a network");
}

void SetIcon(SdlWindow& window) {
    const Picture icon = SpriteLibrary::Get().Find(kIcon).ReadPixels();
    // At(0, 0) needs at least one pixel, so without an icon picture the window keeps the icon it
    // has.
    if (!icon.IsEmpty()) window.SetIcon(&icon.At(0, 0), icon.Width(), icon.Height());
}

/// False when the game could not go on, as it has said.
bool Play(const CommandLine& line) {
    // Missing files are found out before anything is opened. The font stands for all that is baked.
    AssetStore assets(ShareFolder());
    Font::Get();

    // Declared before the window and the engine because it must outlive the game that runs on it;
    // its destructor flushes the save.
    const DesktopServices services(line.services);
    SdlWindow window(line.size);
    SetIcon(window);
    SceneView view(window);
    const Provided<SceneView> providedView(view);
    SpriteLibrary::Get().SetPrefetch(true);
    const std::unique_ptr<AudioOutput> audio = AudioOutput::Open();
    // Open may yield no output. The optional then stays empty and the game goes on with none
    // provided.
    std::optional<Provided<AudioOutput>> providedAudio;
    if (audio) providedAudio.emplace(*audio);

    // The window has to exist by now, since the engine starts with the size of the game's area in
    // it. The seed is drawn anew, so each start plays out differently.
    Engine engine(assets, {ScreenAreaIn(window).Size(), std::random_device()(), /*realTime=*/true});
    // Needs the engine, and starts the game before the loop runs its first frame.
    PreLoad::Boot();
    return GameLoop(engine, window, view).Run();
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "slurpkin: {}\n", error.what());
    return status;
}

}  // namespace
}  // namespace slurpkin

int main(int argc, char** argv) {
    using namespace slurpkin;
    // Outside the try block, because the handler for help still needs it.
    CLI::App app("Slurpkin: mix drinks for a thirsty creature, cook with it and look after a pet.", "slurpkin");
    try {
        CommandLine line;
        DescribeOptions(app, line);
        app.parse(argc, argv);
        return Play(line) ? 0 : kFailure;
    } catch (const CLI::Success& help) {
        // CLI11 signals --help by throwing Success, which is itself a ParseError. This handler
        // must stay above the next one, or asking for help would count as bad usage.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return Fail(error, kBadUsage);
    } catch (const std::exception& error) {
        return Fail(error, kFailure);
    }
}
