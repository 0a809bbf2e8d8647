/*
 * Turns impacts, single pulses and patterns into rumble on one joystick. The search for it happens
 * once, and its result is kept even when nothing was found. A pattern plays on a background job,
 * and a new pulse or pattern first stops that job, so that two never drive the motor at once.
 */
#include "platform/desktop/RumbleVibrator.h"

#include <algorithm>
#include <array>

#include <SDL.h>

namespace slurpkin {
namespace {

struct Pulse {
    float strength;
    int milliseconds;
};

// Indexed by the number of an `Impact`, so the order must follow that enum.
constexpr std::array<Pulse, 3> kImpacts = {{{0.3f, 30}, {0.6f, 50}, {1.0f, 80}}};
constexpr int kSleepMilliseconds = 5;

/// False when it was interrupted.
bool Sleep(int milliseconds, const BackgroundJobs::ShouldStop& shouldStop) {
    // Sleeps in slices to notice a stop soon: 12 ms takes three slices, 15 ms in all. Even a time
    // of zero takes one slice, so a repeated pattern of zeros does not spin.
    for (int slept = 0; slept < std::max(milliseconds, 1); slept += kSleepMilliseconds) {
        if (shouldStop()) return false;
        SDL_Delay(kSleepMilliseconds);
    }
    return true;
}

}  // namespace

struct RumbleVibrator::Motor {
    Motor() : started(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
        for (int index = 0; started && joystick == nullptr && index < SDL_NumJoysticks(); ++index) {
            SDL_Joystick* candidate = SDL_JoystickOpen(index);
            if (candidate == nullptr) continue;
            if (SDL_JoystickHasRumble(candidate)) {
                joystick = candidate;
            } else {
                SDL_JoystickClose(candidate);
            }
        }
    }

    ~Motor() {
        // Stopping the subsystem closes the joystick. The window may have stopped all of SDL already.
        if (started && SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void Run(Pulse pulse) const {
        // The strength must lie between 0 and 1 for the product to fit 16 bits; 1 gives 65535.
        const auto speed = static_cast<Uint16>(pulse.strength * SDL_MAX_UINT16);
        SDL_JoystickRumble(joystick, speed, speed, std::max(pulse.milliseconds, 0));
    }

    bool started;
    SDL_Joystick* joystick = nullptr;
};

RumbleVibrator::RumbleVibrator() = default;
RumbleVibrator::~RumbleVibrator() = default;

bool RumbleVibrator::HasVibrator() {
    if (!motor) motor = std::make_unique<Motor>();
    return motor->joystick != nullptr;
}

void RumbleVibrator::Vibrate(const std::vector<int>& pattern, int repeat) {
    if (!HasVibrator()) return;
    Cancel();
    // `patterns` is declared after `motor`, so it is destroyed first and waits for this job while
    // the motor still exists.
    patterns.Start([this, pattern, repeat](const BackgroundJobs::ShouldStop& shouldStop) {
        for (std::size_t step = 0; step < pattern.size();) {
            if (step % 2 == 1) motor->Run({1, pattern[step]});
            if (!Sleep(pattern[step], shouldStop)) return;
            // Even steps are pauses, odd ones rumble. With {0, 100, 50} and a repeat of 1, the
            // steps run 0, 1, 2, 1, 2 and so on until stopped; a negative repeat ends after one
            // pass.
            if (++step == pattern.size() && repeat >= 0) step = repeat;
        }
    });
}

void RumbleVibrator::Play(Impact impact) {
    const Pulse pulse = kImpacts.at(static_cast<std::size_t>(impact));
    Rumble(pulse.strength, pulse.milliseconds);
}

void RumbleVibrator::Rumble(float strength, int milliseconds) {
    if (!HasVibrator()) return;
    patterns.StopAll();
    motor->Run({strength, milliseconds});
}

}  // namespace slurpkin
