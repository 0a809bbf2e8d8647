#pragma once

#include "platform/Vibrator.h"
#include "platform/desktop/BackgroundJobs.h"

namespace slurpkin {

/// Vibrates through the first game controller that can rumble. It looks for one at the first use.
class RumbleVibrator final : public Vibrator {
public:
    RumbleVibrator();
    ~RumbleVibrator() override;

    bool HasVibrator() override;
    void Vibrate(int milliseconds) override { Rumble(1, milliseconds); }
    void Vibrate(const std::vector<int>& pattern, int repeat) override;
    void Play(Impact impact) override;
    void Cancel() override { Rumble(0, 0); }

private:
    struct Motor;

    void Rumble(float strength, int milliseconds);

    std::unique_ptr<Motor> motor;
    BackgroundJobs patterns;
};

}  // namespace slurpkin
