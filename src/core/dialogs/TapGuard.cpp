/*
 * Works out `canTap` afresh from the four dialogs' `Instance` references instead of counting
 * openings and closings, so extra calls cannot unbalance it.
 */
#include "core/dialogs/TapGuard.h"

#include "core/dialogs/MessagePanel.h"
#include "core/dialogs/NewSettingPanel.h"
#include "core/dialogs/PausePanel.h"
#include "core/dialogs/UINoInternetPanel.h"
#include "core/session/GameController.h"

namespace slurpkin {

void ReleaseTapGuard() {
    GameController::Instance->canTap =
        !MessagePanel::Instance && !UINoInternetPanel::Instance && !NewSettingPanel::Instance && !PausePanel::Instance;
}

}  // namespace slurpkin
