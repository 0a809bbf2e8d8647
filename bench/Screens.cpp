/*
 * Brings one screen up by script, lets it settle, then measures it in two stretches: steady
 * frames, alternating with the floor's, and frames of a panel opening and closing. `TakeCosts`
 * marks the borders between the stretches, so where it is called decides which frames each figure
 * covers. The medians come from the steady frames alone; the percentiles and uploads come from
 * both.
 */
#include "Screens.h"

#include <memory>

#include "Floor.h"
#include "MeasuredGame.h"

namespace slurpkin::bench {
namespace {

/// Lets whatever the last tap started come to rest, and the pages it needs reach the graphics card.
constexpr int kSettlingFrames = 30;

template <class Field>
std::vector<double> Each(const std::vector<MeasuredGame::FrameCost>& costs, Field field) {
    std::vector<double> values;
    for (const MeasuredGame::FrameCost& cost : costs) values.push_back(field(cost));
    return values;
}

}  // namespace

ScreenFigures MeasureScreen(const ScreenSpec& screen, const ScreenSettings& settings, AssetStore& assets,
                            OffscreenContext& context, SceneView& view) {
    MeasuredGame game(assets, context, view);
    const std::string script = settings.folder + "/" + screen.name;
    game.Play(script + ".play");
    for (int i = 0; i < kSettlingFrames; ++i) game.Frame();

    // Built from the last settled frame, so that it draws the same picture as the steady frames.
    // When left null, `floorTimes` stays empty and the floor's median is 0.
    std::unique_ptr<Floor> floor;
    if (settings.withFloor)
        floor = std::make_unique<Floor>(MeasuredGame::kWidth, MeasuredGame::kHeight, game.LastFrame());
    // Throws away the costs of the setup script and the settling frames.
    game.TakeCosts();

    // The two take turns frame by frame, so that whatever else the machine is doing slows both alike.
    std::vector<double> floorTimes;
    for (int i = 0; i < settings.steadyFrames; ++i) {
        if (floor) {
            floor->MakeCurrent();
            const Clock::time_point start = Clock::now();
            floor->Draw();
            floorTimes.push_back(MillisecondsBetween(start, Clock::now()));
        }
        // Switches back to the game's context by itself, before its own clock starts.
        game.Frame();
    }
    // Has to be taken before the panels play, or their frames would shift the medians.
    const std::vector<MeasuredGame::FrameCost> steady = game.TakeCosts();
    for (int i = 0; i < settings.panelCycles; ++i) game.Play(script + "-panel.play");
    const std::vector<MeasuredGame::FrameCost> panels = game.TakeCosts();

    std::vector<MeasuredGame::FrameCost> all = steady;
    all.insert(all.end(), panels.begin(), panels.end());
    // Of 400 frames, the 99th percentile is at index 0.99 * 399 + 0.5, cut to 395, with four
    // slower frames above it; a share of 1 gives the slowest.
    const std::vector<double> allTimes = Each(all, [](const auto& cost) { return cost.totalMs; });
    int uploads = 0;
    for (const MeasuredGame::FrameCost& cost : all) uploads += cost.gl.textureUploads;
    return {
        .title = screen.title,
        .frameMs = Median(Each(steady, [](const auto& cost) { return cost.totalMs; })),
        .floorMs = Median(floorTimes),
        .cpuMs = Median(Each(steady, [](const auto& cost) { return cost.logicMs + cost.batchingMs; })),
        .paintMs = Median(Each(steady, [](const auto& cost) { return cost.paintMs; })),
        .drawCalls = Median(Each(steady, [](const auto& cost) { return static_cast<double>(cost.gl.drawCalls); })),
        .stateChanges =
            Median(Each(steady, [](const auto& cost) { return static_cast<double>(cost.gl.stateChanges); })),
        .percentile99Ms = Percentile(allTimes, 0.99),
        .worstMs = Percentile(allTimes, 1),
        .measuredFrames = static_cast<int>(all.size()),
        .textureUploads = uploads,
    };
}

}  // namespace slurpkin::bench
