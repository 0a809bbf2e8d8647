#pragma once

#include "engine/render/Frame.h"
#include "platform/desktop/OffscreenContext.h"

namespace slurpkin::bench {

/// The least that any engine must do to show a frame: the same triangles in the same order, already on the graphics
/// card, and one raw draw call that blends them all. The frame's textures are the layers of one array texture, so that
/// no switch is needed. It has a context of its own and shares no drawing code with the engine.
class Floor {
public:
    Floor(int width, int height, const Frame& frame);

    /// Apart from `Draw`, so that switching contexts is not timed.
    void MakeCurrent() { context.MakeCurrent(); }
    /// Ends with `glFinish`.
    void Draw() const;

private:
    OffscreenContext context;
    int vertexCount = 0;
};

}  // namespace slurpkin::bench
