/*
 * Passes vibration requests to the platform's vibrator unless the saved switch is 0; a switch that
 * was never saved counts as on. Cancel does not ask the switch, so a vibration that is still
 * running can be stopped after the player has turned it off.
 */
#include "core/kit/Vibration.h"

#include "platform/Preferences.h"
#include "platform/Vibrator.h"

namespace slurpkin {
namespace {

constexpr int kDefaultMilliseconds = 400;

bool IsSwitchedOff() {
    return Prefs::GetInt(Vibration::kSwitchKey, 1) == 0;
}

}  // namespace

void Vibration::Vibrate() {
    Vibrate(kDefaultMilliseconds);
}

void Vibration::Vibrate(int milliseconds) {
    if (!IsSwitchedOff()) Service<Vibrator>().Vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<int>& pattern, int repeat) {
    if (!IsSwitchedOff()) Service<Vibrator>().Vibrate(pattern, repeat);
}

bool Vibration::HasVibrator() {
    return Service<Vibrator>().HasVibrator();
}

void Vibration::Cancel() {
    Service<Vibrator>().Cancel();
}

}  // namespace slurpkin
