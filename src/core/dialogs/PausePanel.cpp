/*
 * Puts a one-shot guard on the shared settings: `ToHome` works once per `SetUp`, and
 * `ReturnToHome` receives the interstitial request as a callback.
 */
#include "core/dialogs/PausePanel.h"

#include <utility>

#include "core/kit/Navigation.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(PausePanel);

void PausePanel::SetUp() {
    canClick = true;
    SettingsDialog::SetUp();
}

void PausePanel::ToHome() {
    if (!std::exchange(canClick, false)) return;
    LeaveLevel();
    ReturnToHome(AskForInterstitial);
}

}  // namespace slurpkin
