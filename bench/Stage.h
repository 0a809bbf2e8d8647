#pragma once

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/SceneView.h"
#include "platform/ShareFolder.h"
#include "platform/desktop/OffscreenContext.h"

namespace slurpkin {

/// A running engine with an unseen window, in which a benchmark builds its scene.
class Stage {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void MakeCurrent() { context.MakeCurrent(); }
    /// One whole frame, from the updates to the last pixel.
    void RunFrame();

private:
    AssetStore assets{ShareFolder()};
    OffscreenContext context{kWidth, kHeight};
    SceneView view{context};
    Engine engine{assets, {.screenSize = {kWidth, kHeight}}};
};

}  // namespace slurpkin
