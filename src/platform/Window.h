#pragma once

#include <array>
#include <vector>

#include "platform/GraphicsContext.h"

namespace slurpkin {

/// Something that the player did to the window.
struct WindowEvent {
    enum class Kind {
        PointerMoved,
        PointerPressed,
        PointerReleased,
        Wheel,
        Focused,
        Unfocused,
        Minimised,
        Restored,
        LowMemory,
        Closed
    };

    Kind kind;
    /// The pointer in pixels from the bottom left, or the notches that the wheel turned to the right and up.
    float x = 0;
    float y = 0;
};

/// Where the game is shown, and where its input comes from. Mouse and touch are one pointer.
class Window : public GraphicsContext {
public:
    /// What happened since the last call. With `wait`, sleeps until something has.
    virtual std::vector<WindowEvent> TakeEvents(bool wait) = 0;
    /// Width and height in real pixels, which on a dense display are more than the desktop counts.
    virtual std::array<int, 2> PixelSize() const = 0;
    /// Which way is down, in g: (0, -1, 0) for a device held upright.
    virtual std::array<float, 3> Tilt() const = 0;
    /// Whether the space bar is down: the one key that the game reads, besides the arrows' tilt.
    virtual bool SpaceHeld() const = 0;
    /// Shows what was drawn.
    virtual void Present() = 0;
    /// With true the display stays lit however long nobody touches it; with false the system's own timeout holds.
    virtual void KeepAwake(bool awake) = 0;
};

}  // namespace slurpkin
