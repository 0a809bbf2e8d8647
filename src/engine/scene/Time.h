#pragma once

#include <cstdint>

namespace slurpkin {

/// The frame clock. Game time is real time multiplied by the time scale. For the date, ask the platform's clock.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Game seconds of this frame; during a physics step, the length of that step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Game seconds since the start.
    static double Now();
    static double UnscaledNow();
    static int64_t FrameCount();
    static int64_t FixedStepCount();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class Engine;

    void BeginFrame(float seconds);
    /// Begins a physics step if one is due.
    bool BeginFixedStep();

    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int64_t frames = 0;
    int64_t fixedSteps = 0;
    bool inFixedStep = false;
};

}  // namespace slurpkin
