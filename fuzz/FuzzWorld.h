#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/ManualClock.h"
#include "platform/MemoryPreferences.h"
#include "platform/Network.h"

// Each fuzz target defines this: it takes one input and returns 0. A crash, a sanitizer report or a broken property
// is a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace slurpkin::fuzz {

/// The moment that every input is read at: the one that the game's scripts start from.
inline const DateTime kNow(2026, 3, 10, 12);

/// What the readers stand on: an empty save in memory, a wall clock that stands still, and a device that is online.
class World {
public:
    MemoryPreferences preferences;
    ManualClock clock{kNow};

private:
    class Online final : public Network {
    public:
        bool IsReachable() const override { return true; }
        Answer<int> Ping(const std::string&) override { return Answer<int>::Given(0); }
        Answer<std::size_t> Probe(const std::string&) override { return Answer<std::size_t>::Given(1); }
    };

    Online network;
    Provided<Preferences> providePreferences{preferences};
    Provided<Clock> provideClock{clock};
    Provided<Network> provideNetwork{network};
};

/// A property of the game that the input broke. It ends the run as a crash would, so that the input is kept.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> format, Args&&... args) {
    if (holds) return;
    std::fputs(("broken: " + fmt::format(format, std::forward<Args>(args)...) + "\n").c_str(), stderr);
    std::abort();
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace slurpkin::fuzz
