// Measures the game's real screens at 540x960 against a floor of raw drawing, and what the game costs once: its first
// frame, its memory, the speed of playtest, and what is left over after many rounds. Prints the tables in Markdown.

#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GlSpy.h"
#include "MeasuredGame.h"
#include "Once.h"
#include "Screens.h"
#include "engine/render/SpriteLibrary.h"
#include "platform/Services.h"
#include "platform/ShareFolder.h"

extern char** environ;

namespace slurpkin::bench {
namespace {

constexpr double kRatioTarget = 1.3;
constexpr double kCpuTargetMs = 0.5;
constexpr double kDrawCallTarget = 40;
constexpr double kFrameTargetMs = 16.7;
constexpr double kFirstFrameTarget = 0.5;
constexpr double kMemoryTargetMb = 200;
constexpr double kSpeedTarget = 100;
constexpr double kKilobytesPerMegabyte = 1024;
constexpr int kPeakRunFrames = 60;

const ScreenSpec kScreens[] = {
    {"drink", "a drink with 30 toppings"},
    {"bathroom", "the bathroom, bubbles and shower"},
    {"calendar", "the calendar"},
    {"spin", "the lucky spin's reels spinning"},
};

struct Settings {
    ScreenSettings screens{.folder = SLURPKIN_BENCH_FOLDER "/screens"};
    std::string rounds = SLURPKIN_BENCH_FOLDER "/rounds";
    int fewRounds = 2;
    int manyRounds = 50;
    double waitSeconds = 600;
    double monkeySeconds = 300;
    std::string game;
    std::string probe;
    /// Where the game's window opens; none without a display.
    std::string display;
};

const char* Mark(bool met) {
    return met ? "" : " (missed)";
}

/// The game's screens, drawn the way the game draws them, into one unseen window.
class Screens {
public:
    explicit Screens(AssetStore& assets) : assets(assets) {
        context.MakeCurrent();
        GlSpy::Install();
        // As the game does in its window: pages decode on another thread as soon as they are asked for.
        SpriteLibrary::Get().SetPrefetch(true);
    }

    ScreenFigures Measure(const ScreenSpec& screen, const ScreenSettings& settings) {
        return MeasureScreen(screen, settings, assets, context, view);
    }

    std::string Renderer() {
        context.MakeCurrent();
        return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    }

private:
    AssetStore& assets;
    OffscreenContext context{MeasuredGame::kWidth, MeasuredGame::kHeight};
    SceneView view{context};
    Provided<SceneView> provided{view};
};

void PrintScreens(const std::vector<ScreenFigures>& rows) {
    fmt::print(
        "| screen | frame ms | floor ms | ratio | logic + batching ms | draw ms | draw calls | state changes "
        "| p99 ms (with panels) | worst ms | frames | uploads |\n");
    fmt::print("| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n");
    for (const ScreenFigures& row : rows) {
        const double ratio = row.frameMs / row.floorMs;
        fmt::print(
            "| {} | {:.2f} | {:.2f} | {:.2f}{} | {:.3f}{} | {:.2f} | {:.0f}{} | {:.0f} | {:.2f}{} | {:.1f} | {} | {} "
            "|\n",
            row.title, row.frameMs, row.floorMs, ratio, Mark(ratio <= kRatioTarget), row.cpuMs,
            Mark(row.cpuMs < kCpuTargetMs), row.paintMs, row.drawCalls, Mark(row.drawCalls <= kDrawCallTarget),
            row.stateChanges, row.percentile99Ms, Mark(row.percentile99Ms < kFrameTargetMs), row.worstMs,
            row.measuredFrames, row.textureUploads);
    }
}

/// The peak of a fresh process that plays every screen, drawn, without the floors that this one builds beside them.
double PeakMegabytesOfScreens(const Settings& settings) {
    // The peak comes with the pages of each screen and panel, not with the number of frames.
    std::vector<std::string> arguments{
        "/proc/self/exe", "--peak-run",
        "--frames",       std::to_string(std::min(settings.screens.steadyFrames, kPeakRunFrames)),
        "--cycles",       std::to_string(settings.screens.panelCycles)};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start the peak run");
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the peak run failed");
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

void PrintOnce(const Settings& settings, AssetStore& assets) {
    // The monkey prints what it reached; the rows come after it.
    std::vector<std::string> rows;
    if (const auto seconds = FirstFrameSeconds(settings.game, settings.probe, settings.display)) {
        rows.push_back(fmt::format("| first frame of `slurpkin` in a window, from its start | {:.3f} s{} | ≤ {} s |\n",
                                   *seconds, Mark(*seconds <= kFirstFrameTarget), kFirstFrameTarget));
    } else {
        rows.push_back(fmt::format("| first frame of `slurpkin` in a window, from its start | no display | ≤ {} s |\n",
                                   kFirstFrameTarget));
    }
    const double peak = PeakMegabytesOfScreens(settings);
    // Without a window playtest decodes a page only when it is drawn, and here nothing is.
    SpriteLibrary::Get().SetPrefetch(false);
    rows.push_back(fmt::format("| peak resident memory, every screen above drawn | {:.0f} MB{} | ≤ {} MB |\n", peak,
                               Mark(peak <= kMemoryTargetMb), kMemoryTargetMb));
    const double wait = WaitSpeed(assets, settings.waitSeconds);
    rows.push_back(fmt::format("| playtest speed, `wait {}` at the home | {:.0f}×{} | ≥ {}× |\n", settings.waitSeconds,
                               wait, Mark(wait >= kSpeedTarget), kSpeedTarget));
    const MonkeyRun monkey = MonkeySpeed(assets, settings.monkeySeconds);
    const std::string stopped =
        monkey.fault.empty() ? "" : " until a fault stopped it: " + monkey.fault.substr(0, monkey.fault.find('\n'));
    rows.push_back(fmt::format("| playtest speed, `monkey {}`{} | {:.0f}×{} | ≥ {}× |\n", settings.monkeySeconds,
                               stopped, monkey.speed, Mark(monkey.speed >= kSpeedTarget), kSpeedTarget));
    const auto [few, many] = CountAfterRounds(assets, settings.rounds, settings.fewRounds, settings.manyRounds);
    for (const auto& [name, field] : {std::pair{"objects", &Leftovers::objects},
                                      {"routines", &Leftovers::routines},
                                      {"sprite pages loaded", &Leftovers::spritePages},
                                      {"assets held by the store", &Leftovers::storedAssets}}) {
        rows.push_back(fmt::format(
            "| {} after {} and after {} rounds of drink, kitchen and home | {} and {}{} | equal |\n", name,
            settings.fewRounds, settings.manyRounds, few.*field, many.*field, Mark(few.*field == many.*field)));
    }
    fmt::print("\n| once | measured | target |\n| --- | --- | --- |\n{}", fmt::join(rows, ""));
}

std::string Beside(const char* name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

int Main(int argc, char** argv) {
    Settings settings{.game = Beside("slurpkin"), .probe = Beside("libfirst-frame-probe.so")};
    bool smoke = false;
    bool peakRun = false;
    CLI::App app("Measures Slurpkin's screens and prints the figures.");
    app.add_option("--frames", settings.screens.steadyFrames, "Frames of each screen, each beside the floor's");
    app.add_option("--cycles", settings.screens.panelCycles, "Times a panel is opened and closed on each screen");
    app.add_option("--rounds", settings.manyRounds, "Rounds of play after which the leftovers are counted again");
    app.add_option("--game", settings.game, "The game's program, for its first frame");
    app.add_flag("--smoke", smoke, "A few frames of everything, to see that it runs");
    app.add_flag("--peak-run", peakRun, "Only plays the screens, for the peak of memory")->group("");
    CLI11_PARSE(app, argc, argv);
    if (smoke) {
        settings.screens.steadyFrames = 5;
        settings.screens.panelCycles = 1;
        settings.fewRounds = 1;
        settings.manyRounds = 2;
        settings.waitSeconds = 10;
        settings.monkeySeconds = 10;
    }

    // Only the game's own program shows a window. The screens are drawn without a display, since with one the driver
    // would draw them through it and, on a virtual one, can stall in the middle of a frame.
    if (const char* display = std::getenv("DISPLAY")) settings.display = display;
    unsetenv("DISPLAY");
    AssetStore assets(ShareFolder());
    Screens screens(assets);
    if (peakRun) {
        settings.screens.withFloor = false;
        for (const ScreenSpec& screen : kScreens) screens.Measure(screen, settings.screens);
        return 0;
    }
    fmt::print("At {}x{} on {}.\n\n", MeasuredGame::kWidth, MeasuredGame::kHeight, screens.Renderer());
    std::vector<ScreenFigures> rows;
    for (const ScreenSpec& screen : kScreens) rows.push_back(screens.Measure(screen, settings.screens));
    PrintScreens(rows);
    PrintOnce(settings, assets);
    return 0;
}

}  // namespace
}  // namespace slurpkin::bench

int main(int argc, char** argv) {
    try {
        return slurpkin::bench::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
