/*
 * Forwards common moves between screens to the singletons that carry them out. One preference
 * decides both what the menu button opens and which icon it shows, so the two agree as long as
 * both functions read the same value.
 */
#include "core/kit/Navigation.h"

#include <utility>

#include "core/dialogs/NewSettingPanel.h"
#include "core/dialogs/PausePanel.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/MasterControl.h"
#include "core/session/Controller.h"
#include "core/startup/MenuController.h"
#include "engine/ui/Image.h"

namespace slurpkin {

void ReturnToHome(std::function<void()> then) {
    MenuController::Instance->SetUp(std::move(then));
}

void OpenPauseOrSettings() {
    if (PrefInfo::isUsingSpinShare()) {
        PanelManager::Open<PausePanel>();
    } else {
        PanelManager::Open<NewSettingPanel>();
    }
}

void FitMenuIcon(Image& icon) {
    if (!PrefInfo::isUsingSpinShare()) icon.sprite = Controller::Instance->settingSprite;
}

void AskForInterstitial() {
    MasterControl::Instance->ShowInterstitialAd(nullptr, true, false);
}

}  // namespace slurpkin
