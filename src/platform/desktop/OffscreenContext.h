#pragma once

#include <memory>

#include "platform/GraphicsContext.h"
#include "platform/desktop/SdlSurface.h"

namespace slurpkin {

/// A graphics context that needs no display, for screenshots, tests and benchmarks. It costs nothing until it is
/// first made current.
class OffscreenContext final : public GraphicsContext {
public:
    /// The size of the unseen window. Pictures of any size can be drawn whatever it is.
    explicit OffscreenContext(int width = 1, int height = 1) : width(width), height(height) {}

    void MakeCurrent() override;

private:
    int width;
    int height;
    std::unique_ptr<SdlSurface> surface;
};

}  // namespace slurpkin
