#pragma once

#include <string_view>
#include <vector>

namespace slurpkin {

/// The vibration motor, behind the player's switch.
class Vibration {
public:
    static constexpr std::string_view kSwitchKey = "Vibration";

    static void Vibrate();
    static void Vibrate(int milliseconds);
    static void Vibrate(const std::vector<int>& pattern, int repeat);
    static bool HasVibrator();
    static void Cancel();
    static bool isAndroid() { return true; }
};

}  // namespace slurpkin
