#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace slurpkin {

class AssetStore;

/// One run of the scene layer: it owns whatever `Use<T>()` makes and steps it all through a frame. Only one exists
/// at a time. Destroying it without `Quit` is like killing the process: no callback runs and nothing more is saved.
class Engine {
public:
    struct Options {
        Vec2 screenSize{1080, 1920};
        uint64_t seed = 1;
        /// On the real clock a load takes the frames it needs. Otherwise it blocks and ends in the next frame, so that
        /// every run repeats.
        bool realTime = false;
    };

    /// The store outlives the engine, so that a restart need not read the files again.
    Engine(AssetStore& assets, const Options& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when no engine exists.
    static Engine& Current();

    AssetStore& Assets() const { return assets; }
    bool IsRealTime() const { return realTime; }

    /// Runs one frame that took `seconds` of real time. `draw`, if given, is called where the frame is complete.
    void Frame(float seconds, const std::function<void()>& draw = {});

    // What the program reports about the app.
    void SetFocused(bool value);
    void SetPaused(bool value);
    /// The device is short of memory: whoever listens may let go of what it can.
    Event<> lowMemory;
    void ReportLowMemory() { lowMemory(); }
    /// Forgets the data that nothing holds; pictures already go with their last handle.
    int UnloadUnusedAssets();
    /// Tells the components that the app ends, and saves.
    void Quit();

    /// Asks the program to end the run after this frame.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    void StepPhysics();

    AssetStore& assets;
    bool realTime;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
};

}  // namespace slurpkin
