#pragma once

#include <vector>

namespace slurpkin {

/// The device's vibration motor. Without one, every call does nothing. A new vibration replaces the running one.
class Vibrator {
public:
    enum class Impact { Light, Medium, Heavy };

    virtual ~Vibrator() = default;

    virtual bool HasVibrator() = 0;
    virtual void Vibrate(int milliseconds) = 0;
    /// `pattern` holds milliseconds of rest and of vibration in turn. It loops from the index `repeat`, unless that is
    /// -1.
    virtual void Vibrate(const std::vector<int>& pattern, int repeat) = 0;
    /// A short haptic tap.
    virtual void Play(Impact impact) = 0;
    virtual void Cancel() = 0;
};

}  // namespace slurpkin
