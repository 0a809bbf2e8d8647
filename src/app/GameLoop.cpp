/*
 * Drives the engine from a real window. Each turn of the loop waits for the next frame time, hands
 * over the window's events, and then steps and draws one frame unless the window is minimised.
 * Input and drawing share the same area of the window, worked out afresh each time, so a resize
 * needs no handling of its own.
 */
#include "app/GameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/render/SceneView.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Use.h"
#include "platform/Window.h"

namespace slurpkin {
namespace {

constexpr float kNarrowestAspect = 9.0f / 21;
constexpr float kWidestAspect = 3.0f / 4;
constexpr int kDefaultFrameRate = 60;

/// Measures frames, and keeps them to the game's frame rate whatever the display's is.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the one before.
    float AwaitFrame() {
        // A target that is zero or negative means the default of 60.
        const int rate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : kDefaultFrameRate;
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + Timer::duration(std::chrono::seconds(1)) / rate, Timer::now());
        std::this_thread::sleep_until(due);
        const Timer::time_point now = Timer::now();
        // Measured from wake to wake, so the sleep and any oversleeping are part of the result.
        return std::chrono::duration<float>(now - std::exchange(last, now)).count();
    }

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point last = Timer::now();
    // Initialised from last, so it must stay declared after it. The first frame is due one full
    // period later.
    Timer::time_point due = last;
};

}  // namespace

Rect ScreenAreaIn(const Window& window) {
    const auto [width, height] = window.PixelSize();
    // The bar on one side, rounded down to a whole pixel, or zero when the length is within its
    // limit.
    const auto inset = [](int length, float longest) { return std::max(0.0f, std::floor((length - longest) / 2)); };
    // At most one of the two is above zero. A 1920x1080 window may show 1080 * 3/4 = 810 pixels
    // across, so each side bar is (1920 - 810) / 2 = 555 and the area runs from x 555 to 1365. A
    // 400x1000 window may show 933.3 pixels of height, which leaves bars of 33 above and below.
    const Vec2 bars{inset(width, height * kWidestAspect), inset(height, width / kNarrowestAspect)};
    return {bars, Vec2{width, height} - bars};
}

bool GameLoop::Run() {
    FramePacer pacer;
    const Scene& scene = Use<Scene>();
    while (!engine.QuitRequested() && !scene.IsBroken()) {
        const float seconds = pacer.AwaitFrame();
        // Events come before the step, so a window minimised in this batch already skips this
        // frame, and a restored one already gets it.
        for (const WindowEvent& event : window.TakeEvents(minimised)) Handle(event);
        if (!minimised) Step(seconds);
    }
    // Reached both after a request to quit and after a broken scene, so the engine quits in order
    // either way.
    engine.Quit();
    return !scene.IsBroken();
}

void GameLoop::Handle(const WindowEvent& event) {
    using enum WindowEvent::Kind;
    // Moves the origin from the window's corner to the game's area. With side bars of 555, a
    // pointer at x 600 becomes 45, and one over the left bar becomes negative.
    const Vec2 pointer = Vec2{event.x, event.y} - ScreenAreaIn(window).min;
    switch (event.kind) {
        case PointerMoved:
            return Input::MovePointer(pointer);
        case PointerPressed:
            return Input::PressPointer(pointer);
        case PointerReleased:
            return Input::ReleasePointer(pointer);
        case Wheel:
            // Here x and y are amounts of turning and not a place, so they are passed on without
            // the shift.
            return Input::TurnWheel({event.x, event.y});
        case Focused:
        case Unfocused:
            return engine.SetFocused(event.kind == Focused);
        case Minimised:
        case Restored:
            minimised = event.kind == Minimised;
            return engine.SetPaused(minimised);
        case LowMemory:
            return engine.ReportLowMemory();
        case Closed:
            return engine.RequestQuit();
    }
}

// Size, tilt and the space key are set before the frame runs, so game code sees this frame's
// values. The sleep timeout is read before it too, so a change made during the frame reaches the
// window on the next step.
void GameLoop::Step(float seconds) {
    const Rect area = ScreenAreaIn(window);
    const auto [x, y, z] = window.Tilt();
    Screen::SetSize(area.Size());
    Input::SetAcceleration({x, y, z});
    Input::HoldSpace(window.SpaceHeld());
    window.KeepAwake(Screen::SleepTimeout() == Screen::kNeverSleep);
    engine.Frame(seconds, [&] {
        view.DrawToWindow(area);
        window.Present();
    });
}

}  // namespace slurpkin
