/*
 * Blocks taps on the game while it is shown, and works out the tap guard again once it has closed.
 */
#include "core/dialogs/UINoInternetPanel.h"

#include "core/dialogs/TapGuard.h"
#include "core/kit/Click.h"
#include "core/session/GameController.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(UINoInternetPanel);

void UINoInternetPanel::Describe(Schema<UINoInternetPanel>& schema) {
    schema.Base<Panel>();
    schema.Action("SetUp", &UINoInternetPanel::SetUp);
}

void UINoInternetPanel::SetUp() {
    Show();
    GameController::Instance->canTap = false;
}

void UINoInternetPanel::Deactive() {
    // Keeps a repeated call from clicking again or touching the tap guard.
    if (IsDeactivated()) return;
    PlaySound(SFX::clickSFX);
    NewPanel::Deactive();
    ReleaseTapGuard();
}

}  // namespace slurpkin
