#pragma once

#include "engine/math/Math.h"

namespace slurpkin {

class Engine;
class SceneView;
class Window;
struct WindowEvent;

/// Where the game's screen lies in a window of that size: all of it between 9:21 and 3:4, and centred between bars
/// beyond those shapes.
Rect ScreenAreaIn(const Window& window);

/// Runs an engine in a window on the real clock: feeds it the player's input, steps it, draws it, and sleeps away the
/// rest of each frame. While the window is minimised the game is paused and no frame runs.
class GameLoop {
public:
    GameLoop(Engine& engine, Window& window, SceneView& view) : engine(engine), window(window), view(view) {}

    /// Until the window is closed or the game asks to end; the engine has quit in order by then. Returns false when a
    /// scene could not be loaded, which its fault has told.
    bool Run();

private:
    void Handle(const WindowEvent& event);
    void Step(float seconds);

    Engine& engine;
    Window& window;
    SceneView& view;
    bool minimised = false;
};

}  // namespace slurpkin
