#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace slurpkin {

/// Draws the running scene as its main camera sees it. A program that can draw keeps one and provides it as a service,
/// which is how `CaptureScreen` finds it.
class SceneView {
public:
    explicit SceneView(GraphicsContext& context) : renderer(context) {}

    /// `area` is where the screen lies in the window, in pixels.
    void DrawToWindow(const Rect& area) { PaintWindow(CollectForWindow(area), area); }
    /// The two halves of `DrawToWindow`, apart so that each can be timed: sorting and batching what the main camera
    /// sees, which needs no graphics card, and drawing the result.
    const Frame& CollectForWindow(const Rect& area);
    void PaintWindow(const Frame& frame, const Rect& area);
    /// Draws a rectangle of the screen into a picture of so many pixels.
    Picture DrawToPicture(const Rect& region, Vec2 pixels);

private:
    const Frame& Collect(const Rect& view, Vec2 pixels);

    Renderer renderer;
    DrawList list;
};

}  // namespace slurpkin
