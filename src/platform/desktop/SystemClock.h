#pragma once

#include "platform/Clock.h"

namespace slurpkin {

/// The operating system's wall clock and time zone.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

}  // namespace slurpkin
