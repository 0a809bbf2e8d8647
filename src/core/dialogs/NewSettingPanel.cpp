/*
 * Opens the shared settings with the home's clicks enabled, and on the way home asks for the
 * interstitial before `ReturnToHome` starts.
 */
#include "core/dialogs/NewSettingPanel.h"

#include "core/kit/Navigation.h"
#include "engine/scene/Schema.h"
#include "pet/home/Home.h"

namespace slurpkin {

SLURPKIN_COMPONENT(NewSettingPanel);

void NewSettingPanel::SetUp() {
    SettingsDialog::SetUp();
    if (Home::Instance) Home::Instance->canClick = true;
}

void NewSettingPanel::ToHome() {
    LeaveLevel();
    AskForInterstitial();
    ReturnToHome();
}

}  // namespace slurpkin
