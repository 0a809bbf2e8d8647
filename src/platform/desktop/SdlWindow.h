#pragma once

#include <optional>

#include "platform/Window.h"
#include "platform/desktop/SdlSurface.h"

union SDL_Event;
// The library names its sensor so; the declaration has to match it.
struct _SDL_Sensor;  // NOLINT(bugprone-reserved-identifier)

namespace slurpkin {

/// The game's resizable window on a desktop. Where there is no accelerometer, the arrow keys tilt.
class SdlWindow final : public Window {
public:
    /// Without a size it is upright and nearly as high as the desktop. Throws, with one line for the player, when there
    /// is no display or no OpenGL ES 3.
    explicit SdlWindow(std::optional<std::array<int, 2>> size);
    ~SdlWindow() override;

    /// `rgba` holds the rows from the bottom up.
    void SetIcon(const void* rgba, int width, int height);

    void MakeCurrent() override { surface.MakeCurrent(); }
    std::vector<WindowEvent> TakeEvents(bool wait) override;
    std::array<int, 2> PixelSize() const override;
    std::array<float, 3> Tilt() const override;
    bool SpaceHeld() const override;
    void Present() override;
    void KeepAwake(bool awake) override;

private:
    std::optional<WindowEvent> Translate(const SDL_Event& event) const;
    WindowEvent PointerEvent(WindowEvent::Kind kind, int x, int y) const;

    SdlSurface surface;
    bool keptAwake = false;
    bool hasSensors = false;
    _SDL_Sensor* accelerometer = nullptr;
};

}  // namespace slurpkin
