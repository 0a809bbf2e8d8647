#pragma once

#include "platform/ManualClock.h"
#include "platform/MemoryPreferences.h"

namespace slurpkin {

/// An empty save and a clock that stands at noon on 10 March 2026, provided for as long as this lives.
struct TestDevice {
    MemoryPreferences preferences;
    ManualClock clock;
    Provided<Preferences> providedPreferences{preferences};
    Provided<Clock> providedClock{clock};
};

}  // namespace slurpkin
