/*
 * Opens the game's window, turns SDL's events into the game's own, and reads the tilt from an
 * accelerometer or the arrow keys. The constructor prepares the window while it is hidden and
 * shows it last. `TakeEvents` drains SDL's queue through `Translate`, which drops events that the
 * game has no kind for. Draining also refreshes the keyboard state that `Tilt` and `SpaceHeld`
 * read, so it has to go on for them to change.
 */
#include "platform/desktop/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SDL.h>

#include "platform/AppInfo.h"

namespace slurpkin {
namespace {

using Kind = WindowEvent::Kind;

/// Leaves room for the title bar, and for a panel that the desktop does not tell of.
constexpr float kDesktopShare = 0.9f;
constexpr int kAspectWidth = 9;
constexpr int kAspectHeight = 16;
constexpr int kFallbackDesktopHeight = 768;
constexpr int kSmallestSide = 160;
constexpr int kBytesPerPixel = 4;

/// Left to itself, SDL would fall back to a driver that shows nothing, and the game would run unseen.
const char* ChooseDriver() {
    // Null sets no hint, which leaves the choice to the variable.
    if (std::getenv("SDL_VIDEODRIVER") != nullptr) return nullptr;
    const bool hasX11 = std::getenv("DISPLAY") != nullptr;
    // Chosen even when DISPLAY is unset too, so that start-up fails with a message.
    if (std::getenv("WAYLAND_DISPLAY") == nullptr) return "x11";
    // Through XWayland a dense display would show an enlarged, blurred window.
    return hasX11 ? "wayland,x11" : "wayland";
}

std::array<int, 2> SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop.h = kFallbackDesktopHeight;
    // Counting in whole units keeps the ratio at exactly 9 to 16. A usable height of 1080 leaves
    // about 972, which makes a unit of 60 and a window of 540 by 960.
    const int unit = static_cast<int>(desktop.h * kDesktopShare) / kAspectHeight;
    return {unit * kAspectWidth, unit * kAspectHeight};
}

// Tries the first accelerometer only. When there is none or it does not open, the result is null
// and `Tilt` uses the keys.
SDL_Sensor* OpenAccelerometer() {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
    }
    return nullptr;
}

std::optional<WindowEvent> TranslateState(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return WindowEvent{Kind::Focused};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return WindowEvent{Kind::Unfocused};
        case SDL_WINDOWEVENT_MINIMIZED:
            return WindowEvent{Kind::Minimised};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return WindowEvent{Kind::Restored};
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlWindow::SdlWindow(std::optional<std::array<int, 2>> size) : surface(ChooseDriver()) {
    // Lets the click that focuses the window reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise ask an X11 desktop to suspend its compositor for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The desktop's own screen saver holds until the game asks to keep the display lit.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const auto [width, height] = size ? *size : SizeForDesktop();
    surface.Open(std::string(kProductName), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(surface.Window(), kSmallestSide, kSmallestSide);
    // Acts on the current context, which creating it in `Open` has set, so it must come after.
    // `Present` then keeps pace with the display where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    // SDL2 turns text input on by itself on a desktop, and an input method could then take key
    // presses meant for the game.
    SDL_StopTextInput();
    SDL_ShowWindow(surface.Window());

    hasSensors = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    if (hasSensors) accelerometer = OpenAccelerometer();
}

SdlWindow::~SdlWindow() {
    // Stopping the subsystem closes the accelerometer.
    if (hasSensors) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlWindow::SetIcon(const void* rgba, int width, int height) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    const ptrdiff_t stride = static_cast<ptrdiff_t>(width) * kBytesPerPixel;
    // The picture comes bottom row first and an SDL surface starts at the top, so the rows are
    // reversed: with a height of 4, row 0 takes source row 3. Rows of the surface may be padded,
    // hence its own pitch.
    for (ptrdiff_t row = 0; row < height; ++row) {
        std::copy_n(static_cast<const char*>(rgba) + (height - 1 - row) * stride, stride,
                    static_cast<char*>(icon->pixels) + row * icon->pitch);
    }
    // SDL makes its own copy of the icon, so the surface can be freed right after.
    SDL_SetWindowIcon(surface.Window(), icon);
    SDL_FreeSurface(icon);
}

std::vector<WindowEvent> SdlWindow::TakeEvents(bool wait) {
    // With a time limit, because a signal to end the program does not wake an endless wait.
    constexpr int kLongestWaitMilliseconds = 250;
    // Given no event to fill, SDL leaves the one that arrived in the queue for the loop below.
    if (wait) SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (const auto translated = Translate(event)) events.push_back(*translated);
    }
    return events;
}

void SdlWindow::KeepAwake(bool awake) {
    // Calls that change nothing stop here, so it can be called each frame.
    if (awake == keptAwake) return;
    keptAwake = awake;
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::array<int, 2> SdlWindow::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(surface.Window(), &width, &height);
    // A side of zero is raised to 1, so that a caller may divide by it.
    return {std::max(width, 1), std::max(height, 1)};
}

std::array<float, 3> SdlWindow::Tilt() const {
    std::array<float, 3> down{};
    if (accelerometer != nullptr && SDL_SensorGetData(accelerometer, down.data(), down.size()) == 0) {
        // An accelerometer at rest reports the push against gravity, so the sign is turned to
        // point down and the scale becomes 1 for standard gravity: a y of 9.8 becomes about -1.
        for (float& axis : down) axis /= -SDL_STANDARD_GRAVITY;
        return down;
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const auto x = static_cast<float>(keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]);
    // Down unless the up arrow is held, and never 0, so the length below cannot be 0. With only
    // the right arrow held, (1, -1) becomes about (0.71, -0.71).
    const float y = keys[SDL_SCANCODE_UP] != 0 ? 1 : -1;
    const float length = std::hypot(x, y);
    return {x / length, y / length, 0};
}

bool SdlWindow::SpaceHeld() const {
    return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_SPACE] != 0;
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(surface.Window());
}

std::optional<WindowEvent> SdlWindow::Translate(const SDL_Event& event) const {
    // SDL reports the first finger on a touch screen as the left button too.
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return PointerEvent(Kind::PointerMoved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerEvent(event.button.state == SDL_PRESSED ? Kind::PointerPressed : Kind::PointerReleased,
                                event.button.x, event.button.y);
        case SDL_MOUSEWHEEL:
            return WindowEvent{Kind::Wheel, event.wheel.preciseX, event.wheel.preciseY};
        case SDL_WINDOWEVENT:
            return TranslateState(event.window);
        case SDL_APP_LOWMEMORY:
            return WindowEvent{Kind::LowMemory};
        case SDL_QUIT:
            return WindowEvent{Kind::Closed};
        default:
            return std::nullopt;
    }
}

WindowEvent SdlWindow::PointerEvent(Kind kind, int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(surface.Window(), &width, &height);
    const float density = static_cast<float>(PixelSize()[0]) / std::max(width, 1);
    // SDL counts window units from the top left; the result is in drawable pixels from the bottom
    // left. The half aims at the middle of a unit. In a window of 400 by 800 drawn 800 pixels
    // wide, the density is 2 and (10, 20) becomes (21, 1559).
    return {kind, (x + 0.5f) * density, (height - y - 0.5f) * density};
}

}  // namespace slurpkin
