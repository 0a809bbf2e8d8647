#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/render/SceneView.h"
#include "platform/desktop/OffscreenContext.h"

namespace slurpkin::bench {

/// A screen of the game, set up by taps from the scripts NAME.play, and NAME-panel.play, which opens a panel over it
/// and closes it again, in `folder`.
struct ScreenSpec {
    std::string name;
    /// What the table calls it.
    std::string title;
};

struct ScreenSettings {
    std::string folder;
    /// Frames of the screen as it stands, each beside the floor's.
    int steadyFrames = 300;
    /// Times the panel is opened and closed after them.
    int panelCycles = 5;
    bool withFloor = true;
};

struct ScreenFigures {
    std::string title;
    double frameMs = 0;
    double floorMs = 0;
    double cpuMs = 0;
    double paintMs = 0;
    double drawCalls = 0;
    double stateChanges = 0;
    /// Of the steady frames and the panels' frames together.
    double percentile99Ms = 0;
    double worstMs = 0;
    int measuredFrames = 0;
    /// Over all the frames, the pages that had to be put on the graphics card.
    int textureUploads = 0;
};

ScreenFigures MeasureScreen(const ScreenSpec& screen, const ScreenSettings& settings, AssetStore& assets,
                            OffscreenContext& context, SceneView& view);

}  // namespace slurpkin::bench
