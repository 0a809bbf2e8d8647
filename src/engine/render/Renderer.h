#pragma once

#include <memory>

#include "engine/render/Frame.h"

namespace slurpkin {

class GraphicsContext;

/// Draws frames with OpenGL ES 3, to the window or into a picture. It does not touch its context until the first
/// frame, so a program that never draws needs no graphics at all. The context must outlive it.
class Renderer {
public:
    explicit Renderer(GraphicsContext& context);
    ~Renderer();

    /// Fills the window: the frame in `area`, whole pixels from the bottom left, and bars around it. When `pixels` is
    /// less than the area's size, the frame is drawn that small and stretched.
    void DrawToWindow(const Frame& frame, Color background, const Rect& area, Vec2 pixels);
    Picture DrawToPicture(const Frame& frame, Color background, Vec2 pixels);

    /// How many textures the graphics card holds for the game.
    int TextureCount() const;

private:
    struct Device;

    Device& Ready();

    GraphicsContext& context;
    std::unique_ptr<Device> device;
};

}  // namespace slurpkin
