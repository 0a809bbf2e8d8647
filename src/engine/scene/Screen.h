#pragma once

#include "engine/math/Math.h"

namespace slurpkin {

/// The area that the game draws into, in pixels from its bottom left corner. Letterbox bars are not part of it.
class Screen {
public:
    static Vec2 Size();
    /// Width over height.
    static float Aspect();
    /// The part that no notch or rounded corner covers.
    static Rect SafeArea();
    static void SetSize(Vec2 size);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // How long an untouched device waits before its display dims and sleeps.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static int SleepTimeout();
    /// `kNeverSleep`, or `kSystemSetting`, which is where every run starts.
    static void SetSleepTimeout(int timeout);

    /// Limits how many pixels are drawn, and how often. The window keeps its size and shape, so only the height counts;
    /// a picture with fewer pixels than the window is stretched to fill it. A height of 0 sets no limit.
    static void SetResolution(int width, int height, int refreshRate);
    static float MaxDrawnHeight();

private:
    Vec2 size{1080, 1920};
    int maxDrawnHeight = 0;
    int targetFrameRate = 60;
    int sleepTimeout = kSystemSetting;
};

}  // namespace slurpkin
