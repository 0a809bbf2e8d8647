#pragma once

#include "platform/Clock.h"

namespace slurpkin {

/// A clock that moves only when told to, so that a run can be repeated. Its time zone is UTC.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime(2026, 3, 10, 12)) : start(start) {}

    void Set(DateTime moment) {
        start = moment;
        elapsedSeconds = 0;
    }
    void Advance(double seconds) { elapsedSeconds += seconds; }

    DateTime Now() const override { return start.AddSeconds(elapsedSeconds); }
    DateTime UtcNow() const override { return Now(); }

private:
    DateTime start;
    /// Summed apart from `start`, because a frame is no whole number of milliseconds.
    double elapsedSeconds = 0;
};

}  // namespace slurpkin
