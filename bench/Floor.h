#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "platform/desktop/OffscreenContext.h"

namespace slurpkin {

/// The least that any engine must do for a frame of sprites: the quads already on the graphics card, and one raw draw
/// call. It has a context of its own and shares no drawing code with the engine.
class Floor {
public:
    struct Quad {
        /// From -1 to 1 across the window.
        Rect rect;
        Rect uv;
    };

    Floor(int width, int height, const Picture& page, const std::vector<Quad>& quads);

    /// Apart from `Draw`, so that switching contexts is not timed.
    void MakeCurrent() { context.MakeCurrent(); }
    void Draw() const;

private:
    OffscreenContext context;
    int vertexCount;
};

}  // namespace slurpkin
