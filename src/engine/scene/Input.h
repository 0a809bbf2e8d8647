#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Math.h"

namespace slurpkin {

using Vec3 = glm::vec3;

/// The one pointer (mouse or first finger) and the device's tilt, as they stand in this frame.
class Input {
public:
    /// In screen pixels from the bottom left.
    static Vec2 PointerPosition();
    static bool PointerHeld();
    /// True in the frame in which the pointer went down.
    static bool PointerPressed();
    /// True in the frame in which it came up.
    static bool PointerReleased();
    /// Notches turned in this frame; up is positive.
    static Vec2 Wheel();
    /// In g; (0, -1, 0) for a device held upright.
    static Vec3 Acceleration();
    /// Whether the space bar is down. A phone has none; on the desktop it stands in for a held key of the device.
    static bool SpaceHeld();

    // What the program feeds in. It takes effect with the next frame. A frame sees at most one press or release, so
    // a tap that is quicker than a frame is still both.
    static void MovePointer(Vec2 position);
    static void PressPointer(Vec2 position);
    static void ReleasePointer(Vec2 position);
    static void TurnWheel(Vec2 notches);
    static void SetAcceleration(Vec3 acceleration);
    static void HoldSpace(bool held);

private:
    friend class Engine;

    struct Pointer {
        Vec2 position{0};
        bool held = false;
    };

    void BeginFrame();

    Pointer pointer;
    bool wasHeld = false;
    std::vector<Pointer> pending;
    Vec2 wheel{0};
    Vec2 pendingWheel{0};
    Vec3 acceleration{0, -1, 0};
    bool spaceHeld = false;
};

}  // namespace slurpkin
