#include "engine/render/SceneView.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Use.h"

namespace slurpkin {

namespace {

/// A tall window is drawn at no more than the screen's largest drawn height, and stretched.
Vec2 PixelsFor(const Rect& area) {
    return area.Size() * std::min(1.0f, Screen::MaxDrawnHeight() / area.Size().y);
}

}  // namespace

const Frame& SceneView::CollectForWindow(const Rect& area) {
    return Collect(Camera::Main().View(), PixelsFor(area));
}

void SceneView::PaintWindow(const Frame& frame, const Rect& area) {
    renderer.DrawToWindow(frame, Camera::Main().backgroundColor, area, PixelsFor(area));
}

Picture SceneView::DrawToPicture(const Rect& region, Vec2 pixels) {
    const Camera& camera = Camera::Main();
    const Rect view{camera.ScreenToWorldPoint(region.min), camera.ScreenToWorldPoint(region.max)};
    Picture picture = renderer.DrawToPicture(Collect(view, pixels), camera.backgroundColor, pixels);
    // No frame may follow for a long time, and the list would keep this one's pages loaded.
    list = {};
    return picture;
}

const Frame& SceneView::Collect(const Rect& view, Vec2 pixels) {
    list.Begin(view, pixels);
    DrawTree(Use<Scene>().Root(), list);
    return list.Finish();
}

}  // namespace slurpkin
