#pragma once

namespace slurpkin {

/// An OpenGL ES 3 context with a stencil buffer: a window's, or one without a display.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    /// Makes it this thread's context. Throws, with a line for the player, when the machine has none to give.
    virtual void MakeCurrent() = 0;
};

}  // namespace slurpkin
