/*
 * Queues pointer and wheel input as it arrives, and `BeginFrame` moves it into the state that the
 * getters read, so those answers hold still until its next call. Tilt and the space bar bypass the
 * queue.
 */
#include "engine/scene/Input.h"

#include <utility>

#include "engine/scene/Use.h"

namespace slurpkin {

Vec2 Input::PointerPosition() {
    return Use<Input>().pointer.position;
}

bool Input::PointerHeld() {
    return Use<Input>().pointer.held;
}

bool Input::PointerPressed() {
    return PointerHeld() && !Use<Input>().wasHeld;
}

bool Input::PointerReleased() {
    return !PointerHeld() && Use<Input>().wasHeld;
}

Vec2 Input::Wheel() {
    return Use<Input>().wheel;
}

Vec3 Input::Acceleration() {
    return Use<Input>().acceleration;
}

bool Input::SpaceHeld() {
    return Use<Input>().spaceHeld;
}

void Input::MovePointer(Vec2 position) {
    Input& input = Use<Input>();
    // A move says nothing of the button, so it copies `held` from the newest queued entry, or from
    // the current pointer when none waits.
    const Pointer& latest = input.pending.empty() ? input.pointer : input.pending.back();
    input.pending.push_back({position, latest.held});
}

void Input::PressPointer(Vec2 position) {
    Use<Input>().pending.push_back({position, true});
}

void Input::ReleasePointer(Vec2 position) {
    Use<Input>().pending.push_back({position, false});
}

void Input::TurnWheel(Vec2 notches) {
    Use<Input>().pendingWheel += notches;
}

void Input::SetAcceleration(Vec3 acceleration) {
    Use<Input>().acceleration = acceleration;
}

void Input::HoldSpace(bool held) {
    Use<Input>().spaceHeld = held;
}

void Input::BeginFrame() {
    wheel = std::exchange(pendingWheel, Vec2{0});
    wasHeld = pointer.held;
    // Stops just after the first entry that flips `held`. With a press and a release queued, this
    // frame takes the press and the next the release.
    auto next = pending.begin();
    while (next != pending.end() && pointer.held == wasHeld) pointer = *next++;
    pending.erase(pending.begin(), next);
}

}  // namespace slurpkin
