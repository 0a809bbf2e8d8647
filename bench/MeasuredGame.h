#pragma once

#include <string>
#include <vector>

#include "Figures.h"
#include "GlSpy.h"
#include "engine/render/Frame.h"
#include "engine/render/SceneView.h"
#include "platform/desktop/OffscreenContext.h"
#include "playtest/Player.h"

namespace slurpkin::bench {

/// Plays a script file, every line checked before the first is played; throws when a line does not hold, naming it.
void PlayScript(playtest::Player& player, const std::string& path);

/// The real game under a playtest script, drawn frame by frame into an unseen window, with each frame timed.
class MeasuredGame {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    /// What one frame cost.
    struct FrameCost {
        /// All of `Engine::Frame`, up to the last pixel.
        double totalMs = 0;
        /// The updates, routines, tweens, animation and the rest of the frame but its drawing.
        double logicMs = 0;
        /// Sorting what is seen and batching it.
        double batchingMs = 0;
        /// The draw calls, and waiting for the graphics to finish them.
        double paintMs = 0;
        GlCounts gl;
    };

    /// The context and view are the program's, for every game that it plays.
    MeasuredGame(AssetStore& assets, OffscreenContext& context, SceneView& view);

    /// Plays a script file; throws when a line does not hold.
    void Play(const std::string& path);
    void Frame();

    playtest::Game& Game() { return game; }
    /// The last frame drawn, until the next is.
    const slurpkin::Frame& LastFrame() const { return *lastFrame; }
    /// Every frame since the last call.
    std::vector<FrameCost> TakeCosts() { return std::exchange(costs, {}); }

private:
    OffscreenContext& context;
    playtest::Game game;
    playtest::Player player{game};
    const slurpkin::Frame* lastFrame = nullptr;
    std::vector<FrameCost> costs;
    FrameCost current;
    Clock::time_point frameStart;
};

}  // namespace slurpkin::bench
