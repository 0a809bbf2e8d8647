/*
 * Moves components between asleep, awake and running, and starts their flows on the `Scheduler`
 * with a test that tells whether they may go on. `Wake` has to come before `SyncRunning`, which
 * starts nothing while `awake` is false.
 */
#include "engine/scene/Component.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Use.h"

namespace slurpkin {
namespace {

Task<> CallAfter(float seconds, std::function<void()> callback) {
    co_await Delay(seconds);
    callback();
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    SyncRunning();
}

Routine Component::StartRoutine(Task<> routine) {
    if (!object->ActiveInHierarchy()) return {};
    // The routine remembers the generation it started in. `StopAllRoutines` raises the counter,
    // say from 0 to 1, so routines holding 0 may not go on while those started afterwards may.
    const auto mayGoOn = [self = Ref(this), generation = routineGeneration] {
        return self && self->routineGeneration == generation;
    };
    return Use<Scheduler>().Start(std::move(routine), typeid(*this), mayGoOn);
}

Routine Component::StartTask(Task<> task) {
    return Use<Scheduler>().Start(std::move(task), typeid(*this), [self = Ref(this)] { return !self.Expired(); });
}

Routine Component::Invoke(float seconds, std::function<void()> callback) {
    return StartTask(CallAfter(seconds, std::move(callback)));
}

void Component::Wake() {
    if (awake || !object->ActiveInHierarchy()) return;
    // Set before the callback, so `Awake` runs once even if it throws or leads back here.
    awake = true;
    Guarded(typeid(*this), [this] { Awake(); });
}

void Component::SyncRunning() {
    const bool shouldRun = awake && enabled && object->ActiveInHierarchy();
    if (shouldRun == running) return;
    // Stored before the callbacks, so a `SetEnabled` inside `OnEnable` compares against the new
    // state.
    running = shouldRun;
    if (running) Use<Scene>().Enlist(*this);
    Guarded(typeid(*this), [this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace slurpkin
