/*
 * Hooks a clock and the OpenGL counters into the game's frame. The start hook notes the time, the
 * draw hook measures batching and painting, and the end hook works out the rest and files the
 * record in `costs`.
 */
#include "MeasuredGame.h"

#include <epoxy/gl.h>

#include "playtest/Script.h"

namespace slurpkin::bench {
namespace {

constexpr Rect kArea{{0, 0}, {MeasuredGame::kWidth, MeasuredGame::kHeight}};

}  // namespace

// The hooks hold `this` and a reference to `view`, so this object must stay where it was built and
// the view must outlive it.
MeasuredGame::MeasuredGame(AssetStore& assets, OffscreenContext& context, SceneView& view)
    : context(context), game(assets, {.size = kArea.Size(), .outFolder = "build/bench-shots"}) {
    game.frameStarts = [this] {
        // Drops what was counted between frames, such as the floor's draw call.
        GlSpy::Take();
        frameStart = Clock::now();
    };
    game.draw = [this, &view] {
        const Clock::time_point collectStart = Clock::now();
        lastFrame = &view.CollectForWindow(kArea);
        const Clock::time_point paintStart = Clock::now();
        view.PaintWindow(*lastFrame, kArea);
        glFinish();
        const Clock::time_point paintEnd = Clock::now();
        current.batchingMs = MillisecondsBetween(collectStart, paintStart);
        current.paintMs = MillisecondsBetween(paintStart, paintEnd);
    };
    game.frameEnds = [this] {
        current.totalMs = MillisecondsBetween(frameStart, Clock::now());
        // What the draw hook did not measure: 5.0 in total, with 0.3 of batching and 3.2 of
        // painting, leaves 1.5.
        current.logicMs = current.totalMs - current.batchingMs - current.paintMs;
        current.gl = GlSpy::Take();
        costs.push_back(std::exchange(current, {}));
    };
}

void PlayScript(playtest::Player& player, const std::string& path) {
    const std::vector<playtest::Line> lines = playtest::ReadScript(path);
    for (const playtest::Line& line : lines) playtest::Player::Validate(line);
    for (const playtest::Line& line : lines) {
        try {
            player.Play(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(line.place + ": " + line.text + "\n  " + error.what());
        }
    }
}

void MeasuredGame::Play(const std::string& path) {
    // Unlike `Frame`, this does not switch contexts, so the game's must already be current when
    // the script draws.
    PlayScript(player, path);
}

void MeasuredGame::Frame() {
    // Whatever else drew last, the switch back is not timed.
    context.MakeCurrent();
    game.Frame();
}

}  // namespace slurpkin::bench
