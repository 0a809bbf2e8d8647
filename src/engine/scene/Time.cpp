/*
 * Runs two clocks side by side, one real and one scaled. `BeginFrame` moves both, then
 * `BeginFixedStep` is called until it returns false, giving out the physics steps that game time
 * has made due.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Use.h"

namespace slurpkin {
namespace {

// After a stall the game slows down rather than leaping, and the physics need not catch up for long.
constexpr float kLongestFrame = 0.1f;

}  // namespace

float Time::DeltaTime() {
    const Time& time = Use<Time>();
    return time.inFixedStep ? kFixedStep : time.delta;
}

float Time::UnscaledDeltaTime() {
    return Use<Time>().unscaledDelta;
}

double Time::Now() {
    return Use<Time>().now;
}

double Time::UnscaledNow() {
    return Use<Time>().unscaledNow;
}

int64_t Time::FrameCount() {
    return Use<Time>().frames;
}

int64_t Time::FixedStepCount() {
    return Use<Time>().fixedSteps;
}

float Time::Scale() {
    return Use<Time>().scale;
}

void Time::SetScale(float scale) {
    // A scale below 0 becomes 0, so game time can stop but not run backwards.
    Use<Time>().scale = std::max(scale, 0.0f);
}

void Time::BeginFrame(float seconds) {
    ++frames;
    unscaledDelta = std::clamp(seconds, 0.0f, kLongestFrame);
    delta = unscaledDelta * scale;
    unscaledNow += unscaledDelta;
    now += delta;
}

bool Time::BeginFixedStep() {
    // At 0.05 game seconds the steps ending at 0.02 and 0.04 are due. The third call returns false
    // and clears the flag, which gives `DeltaTime` its frame value again.
    inFixedStep = static_cast<double>(fixedSteps + 1) * kFixedStep <= now;
    if (inFixedStep) ++fixedSteps;
    return inFixedStep;
}

}  // namespace slurpkin
