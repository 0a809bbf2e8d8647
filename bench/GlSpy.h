#pragma once

#include <cstdint>

namespace slurpkin::bench {

/// What the game asked of OpenGL.
struct GlCounts {
    int drawCalls = 0;
    /// Switches of capability, texture, program, sampling, scissor and stencil.
    int stateChanges = 0;
    int textureUploads = 0;
    int64_t uploadedTexels = 0;
};

/// Stands in for the OpenGL entry points that matter to a frame's cost, counts each call and passes it on. It sees
/// every context of the process.
class GlSpy {
public:
    /// Once a context is current, since the real entry points are asked of it.
    static void Install();
    /// The counts since the last call.
    static GlCounts Take();
};

}  // namespace slurpkin::bench
