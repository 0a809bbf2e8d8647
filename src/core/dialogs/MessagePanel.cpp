/*
 * Shows a message with an OK button and, when there is an action to confirm, a close button.
 * `SetUp` prepares and shows the panel and blocks taps on the game; a click on OK only sets a
 * flag, and `Deactive` runs the action.
 */
#include "core/dialogs/MessagePanel.h"

#include <utility>

#include "core/dialogs/TapGuard.h"
#include "core/kit/Click.h"
#include "core/panels/PanelManager.h"
#include "core/session/GameController.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace slurpkin {

SLURPKIN_COMPONENT(MessagePanel);

void MessagePanel::Describe(Schema<MessagePanel>& schema) {
    schema.Base<Panel>();
    schema.Field("messageText", &MessagePanel::messageText);
    schema.Field("titleText", &MessagePanel::titleText);
    schema.Field("btnClose", &MessagePanel::btnClose);
    schema.Action("OnClickOk", &MessagePanel::OnClickOk);
    schema.Action("OnClickClose", &MessagePanel::OnClickClose);
}

void MessagePanel::Tell(std::string message, std::function<void()> onClosed) {
    PanelManager::GetPanel<MessagePanel>(
        [message = std::move(message), onClosed = std::move(onClosed)](MessagePanel& panel) {
            panel.SetUp(message, "MESSAGE");
            // Tied to the panel's hiding and not to `ac`, so it does not depend on a click on OK.
            if (onClosed) panel.hidePanel.Add(onClosed);
        });
}

void MessagePanel::SetUp(const std::string& message, const std::string& title, bool keepBackOff,
                         std::function<void()> onOk) {
    canClick = true;
    // A flag left from an earlier showing would run the new action even when the player declines.
    isClickOk = false;
    messageText->SetText(message);
    titleText->SetText(title);
    overrideBack = keepBackOff;
    ac = std::move(onOk);
    btnClose->SetActive(ac != nullptr);
    Show();
    GameController::Instance->canTap = false;
}

void MessagePanel::Deactive() {
    if (IsDeactivated()) return;
    NewPanel::Deactive();
    ReleaseTapGuard();
    // Runs last, so a message opened by the action blocks taps after this one has released them.
    if (isClickOk && ac) ac();
}

void MessagePanel::OnClickOk() {
    if (!ClickOnce(canClick)) return;
    // Must be set before `Close`, because `Deactive` reads it.
    isClickOk = true;
    Close();
}

void MessagePanel::OnClickClose() {
    if (ClickOnce(canClick)) Close();
}

}  // namespace slurpkin
