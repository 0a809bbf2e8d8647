#include "playtest/Game.h"

#include <algorithm>
#include <filesystem>

#include "core/session/Controller.h"
#include "core/startup/PreLoad.h"
#include "engine/render/Capture.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Use.h"
#include "platform/builtin/ads/HouseAdView.h"
#include "playtest/Script.h"

namespace slurpkin::playtest {
namespace {

constexpr int kPatienceSeconds = 30;
constexpr float kFrameSeconds = 1.0f / Game::kFramesPerSecond;

/// An ad that stands still over the game until it is tapped away: the game's time, and so its loading, waits under it.
bool AdWaitsForTaps() {
    return std::ranges::any_of(Use<Scene>().FindAll<HouseAdView>(),
                               [](const HouseAdView* view) { return view->WaitsForTaps(); });
}

}  // namespace

Game::Game(AssetStore& assets, Options options)
    : assets(assets), options(std::move(options)), services(this->options.saveFile) {}

void Game::Start() {
    if (IsRunning()) throw BadScript("the game is running already");
    // Each start draws other numbers, as a real one would.
    engine.emplace(assets, Engine::Options{.screenSize = options.size, .seed = options.seed + (starts++ << 32)});
    inBackground = false;
    PreLoad::Boot();

    // A player who finds an ad over the loading cover closes it first; so the script or the monkey goes on from there.
    Await("the loading cover to go", []() -> std::optional<std::string> {
        if (!Controller::Instance) return "no main scene";
        if (Controller::Instance->IsLoading() && !AdWaitsForTaps()) return "it still there";
        return std::nullopt;
    });
}

void Game::Quit() {
    Engine::Current().Quit();
    RequireNoFault();
    Kill();
}

void Game::Kill() {
    engine.reset();
}

void Game::SetInBackground(bool value) {
    inBackground = value;
    if (value) Engine::Current().SetFocused(false);
    Engine::Current().SetPaused(value);
    if (!value) Engine::Current().SetFocused(true);
    RequireNoFault();
}

void Game::Frame() {
    ++frames;
    services.clock.Advance(1.0 / kFramesPerSecond);
    if (!engine || inBackground) return;
    if (frameStarts) frameStarts();
    engine->Frame(kFrameSeconds, draw);
    if (frameEnds) frameEnds();
    RequireNoFault();
    if (engine->QuitRequested()) Quit();
}

void Game::Wait(double seconds) {
    for (int64_t left = std::llround(seconds * kFramesPerSecond); left > 0; --left) Frame();
}

void Game::Await(const std::string& expected, const std::function<std::optional<std::string>()>& look) {
    for (int left = kPatienceSeconds * kFramesPerSecond;; --left) {
        const std::optional<std::string> amiss = look();
        if (!amiss) return;
        if (left == 0 || !IsRunning()) throw Failure(expected, *amiss);
        Frame();
    }
}

std::string Game::Shoot(const std::string& fileName) const {
    const std::filesystem::path path = std::filesystem::path(options.outFolder) / fileName;
    std::filesystem::create_directories(path.parent_path());
    CaptureScreen().SavePng(path);
    return path;
}

void Game::RequireNoFault() const {
    const Faults& faults = Use<Faults>();
    if (faults.Count() > 0) throw Failure("no fault", faults.Messages().front());
}

}  // namespace slurpkin::playtest
