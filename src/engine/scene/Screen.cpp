/*
 * Keeps the drawing area, frame rate, sleep setting and height limit in the one `Screen` that
 * `Use` makes, so these static calls share state that lasts for one run.
 */
#include "engine/scene/Screen.h"

#include "engine/scene/Use.h"

namespace slurpkin {

Vec2 Screen::Size() {
    return Use<Screen>().size;
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

Rect Screen::SafeArea() {
    return {{0, 0}, Size()};
}

void Screen::SetSize(Vec2 size) {
    Use<Screen>().size = size;
}

int Screen::TargetFrameRate() {
    return Use<Screen>().targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    Use<Screen>().targetFrameRate = framesPerSecond;
}

int Screen::SleepTimeout() {
    return Use<Screen>().sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
    Use<Screen>().sleepTimeout = timeout;
}

// The width is ignored, and a refresh rate of 0 or less keeps the present target.
void Screen::SetResolution(int /*width*/, int height, int refreshRate) {
    Use<Screen>().maxDrawnHeight = height;
    if (refreshRate > 0) SetTargetFrameRate(refreshRate);
}

float Screen::MaxDrawnHeight() {
    // No limit comes back as infinity, so the smaller of it and a real height is that height.
    const int height = Use<Screen>().maxDrawnHeight;
    return height > 0 ? static_cast<float>(height) : INFINITY;
}

}  // namespace slurpkin
