/*
 * Waits for the saved delay, one second by default, then deactivates its own object.
 */
#include "ads/panels/Deactive.h"

#include "engine/scene/Schema.h"
#include "platform/Preferences.h"

namespace slurpkin {

SLURPKIN_COMPONENT(Deactive);

Task<> Deactive::SwitchOffSoon() {
    co_await Delay(Prefs::GetFloat("TimeDelayShowInter", 1));
    Object().SetActive(false);
}

}  // namespace slurpkin
