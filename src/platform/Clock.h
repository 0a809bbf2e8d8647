#pragma once

#include "platform/DateTime.h"
#include "platform/Services.h"

namespace slurpkin {

/// The wall clock. The player can set it, so it may jump either way.
class Clock {
public:
    virtual ~Clock() = default;

    /// Local time.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
    DateTime Today() const { return Now().Date(); }
};

inline DateTime Now() {
    return Service<Clock>().Now();
}

inline DateTime UtcNow() {
    return Service<Clock>().UtcNow();
}

inline DateTime Today() {
    return Service<Clock>().Today();
}

}  // namespace slurpkin
