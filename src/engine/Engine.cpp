#include "engine/Engine.h"

#include <stdexcept>
#include <vector>

#include <malloc.h>

#include "engine/assets/AssetStore.h"
#include "engine/async/Scheduler.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Input.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/Use.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

namespace slurpkin {
namespace {

Engine* currentEngine = nullptr;
std::vector<void (*)()> cleanUps;

/// From this size on, memory comes in a mapping of its own.
constexpr int kOwnMappingBytes = 1 << 20;

/// The pictures of a page come and go with the screens, and are decoded on other threads. Left to itself, glibc would
/// raise its threshold for mappings to the size of the first one freed and keep every later picture in heaps that
/// seldom shrink: the process would grow by a page's worth with every screen. A fixed threshold hands each picture
/// back to the system when it is freed.
void ReturnLargeBlocks() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

void CommitSave() {
    if (auto* preferences = FindService<Preferences>()) preferences->Commit();
}

}  // namespace

void AtEngineEnd(void (*cleanUp)()) {
    cleanUps.push_back(cleanUp);
}

Engine::Engine(AssetStore& assets, const Options& options) : assets(assets), realTime(options.realTime) {
    if (currentEngine != nullptr) throw std::logic_error("an engine is running already");
    currentEngine = this;
    ReturnLargeBlocks();
    Screen::SetSize(options.screenSize);
    Random::Seed(options.seed);
}

Engine::~Engine() {
    Use<Scene>().Clear();
    while (!cleanUps.empty()) {
        const auto cleanUp = cleanUps.back();
        cleanUps.pop_back();
        cleanUp();
    }
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (currentEngine == nullptr) throw std::logic_error("no engine is running");
    return *currentEngine;
}

void Engine::Frame(float seconds, const std::function<void()>& draw) {
    Scene& scene = Use<Scene>();
    Scheduler& scheduler = Use<Scheduler>();

    Use<Time>().BeginFrame(seconds);
    Use<Input>().BeginFrame();
    Layout::ArrangeAll();
    scene.StartPending();
    Use<EventSystem>().Update();
    StepPhysics();
    scene.CallRunning(&Component::Update);
    scheduler.Resume(Wait::Phase::Update);
    Use<Tweens>().Advance();
    scene.CallRunning(&Component::Animate);
    scene.CallRunning(&Component::LateUpdate);
    scene.EndFrame();
    Layout::ArrangeAll();
    CommitSave();
    if (draw) draw();
    scheduler.Resume(Wait::Phase::EndOfFrame);
}

void Engine::StepPhysics() {
    while (Use<Time>().BeginFixedStep()) {
        Use<Scene>().CallRunning(&Component::FixedUpdate);
        Use<Physics>().Step();
        Use<Scheduler>().Resume(Wait::Phase::FixedStep);
    }
    Use<Physics>().Interpolate();
}

void Engine::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    Use<Scene>().Broadcast([value](Component& component) { component.OnApplicationFocus(value); });
}

void Engine::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    Use<Scene>().Broadcast([value](Component& component) { component.OnApplicationPause(value); });
    // No frame follows while the app is in the background, and it may never come back.
    CommitSave();
}

int Engine::UnloadUnusedAssets() {
    return assets.DropUnused();
}

void Engine::Quit() {
    Use<Scene>().Broadcast(&Component::OnApplicationQuit);
    CommitSave();
}

}  // namespace slurpkin
