#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"

namespace slurpkin {

/// Drives the pointer over a canvas. Points are canvas units from the middle of the screen.
class PointerTest : public EngineTest {
protected:
    static Vec2 Pixels(Vec2 point) { return Screen::Size() * 0.5f + point * (Screen::Size().y / kCanvasHeight); }

    void Press(Vec2 point) {
        Input::PressPointer(Pixels(point));
        RunFrames(1);
    }
    void MoveTo(Vec2 point, int frames = 1) {
        const Vec2 from = Input::PointerPosition();
        for (int i = 1; i <= frames; ++i) {
            Input::MovePointer(Lerp(from, Pixels(point), static_cast<float>(i) / static_cast<float>(frames)));
            RunFrames(1);
        }
    }
    void Release() {
        Input::ReleasePointer(Input::PointerPosition());
        RunFrames(1);
    }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }
};

}  // namespace slurpkin
