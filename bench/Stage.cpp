/*
 * Advances the engine by a fixed sixtieth of a second, whatever the real time, and waits for the
 * graphics to finish.
 */
#include "Stage.h"

#include <epoxy/gl.h>

namespace slurpkin {

void Stage::RunFrame() {
    constexpr float kFrameSeconds = 1.0f / 60;
    engine.Frame(kFrameSeconds, [this] { view.DrawToWindow({{0, 0}, {kWidth, kHeight}}); });
    glFinish();
}

}  // namespace slurpkin
