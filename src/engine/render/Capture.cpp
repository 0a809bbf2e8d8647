/*
 * Works out the picture's size in whole pixels and has the scene view draw the region, or returns
 * a blank picture of that size when there is no view.
 */
#include "engine/render/Capture.h"

#include <stdexcept>

#include "engine/render/SceneView.h"
#include "engine/scene/Screen.h"
#include "platform/Services.h"

namespace slurpkin {

Picture CaptureScreen() {
    return CaptureScreen({{0, 0}, Screen::Size()});
}

Picture CaptureScreen(const Rect& region, float scale) {
    // Rounding can leave nothing: 3 pixels at scale 0.1 become 0, which throws below.
    const Vec2 pixels{std::round(region.Size().x * scale), std::round(region.Size().y * scale)};
    // A size that is not a number has no pixels either.
    const bool hasPixels = pixels.x >= 1 && pixels.y >= 1;
    if (!hasPixels) throw std::invalid_argument("the region to capture is empty");
    SceneView* view = FindService<SceneView>();
    return view != nullptr ? view->DrawToPicture(region, pixels)
                           : Picture(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

}  // namespace slurpkin
