#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/ScriptedServices.h"
#include "engine/Engine.h"

namespace slurpkin::playtest {

/// The real game on a scripted platform, at 60 frames to the virtual second. It can be ended and started again on the
/// same save. A fault in any frame throws a `Failure`.
class Game {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Options {
        Vec2 size{1080, 1920};
        uint64_t seed = 1;
        /// Without one the save is kept in memory.
        std::string saveFile;
        /// Where screenshots go.
        std::string outFolder = "build/shots";
    };

    Game(AssetStore& assets, Options options);

    const Options& GetOptions() const { return options; }
    ScriptedServices& Services() { return services; }
    bool IsRunning() const { return engine.has_value(); }

    /// Boots, and runs until the loading cover is gone or an ad that waits for taps covers it.
    void Start();
    void Quit();
    void Kill();
    void SetInBackground(bool value);

    /// In the background, or while the game is not running, only the wall clock moves.
    void Frame();
    void Wait(double seconds);
    /// Runs until `look` finds nothing amiss (returns nothing), for 30 virtual seconds at most.
    void Await(const std::string& expected, const std::function<std::optional<std::string>()>& look);
    /// Virtual seconds since the script began.
    double Seconds() const { return static_cast<double>(frames) / kFramesPerSecond; }

    /// Returns the file's path.
    std::string Shoot(const std::string& fileName) const;

    /// Draws each frame; for measuring. Without it nothing is drawn.
    std::function<void()> draw;
    /// Called just before and just after each frame that runs; for measuring.
    std::function<void()> frameStarts;
    std::function<void()> frameEnds;

private:
    void RequireNoFault() const;

    AssetStore& assets;
    Options options;
    ScriptedServices services;
    std::optional<Engine> engine;
    uint64_t starts = 0;
    int64_t frames = 0;
    bool inBackground = false;
};

}  // namespace slurpkin::playtest
