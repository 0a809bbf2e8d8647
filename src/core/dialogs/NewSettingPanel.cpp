#include "core/dialogs/NewSettingPanel.h"

#include "core/kit/Navigation.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(NewSettingPanel);

void NewSettingPanel::SetUp() {
    SettingsDialog::SetUp();
    // TODO(#7): Home::Instance->canClick = true, when there is a home.
}

void NewSettingPanel::ToHome() {
    LeaveLevel();
    AskForInterstitial();
    ReturnToHome();
}

}  // namespace slurpkin
