/*
 * Shows a message supplied by the caller, and on closing has the GameController set itself up
 * before the panel hides. The text is written before Show, so the panel does not appear with an
 * old message.
 */
#include "core/levels/FinishEndlessPanel.h"

#include "core/session/GameController.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace slurpkin {

SLURPKIN_COMPONENT(FinishEndlessPanel);

void FinishEndlessPanel::Describe(Schema<FinishEndlessPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("messageText", &FinishEndlessPanel::messageText);
}

void FinishEndlessPanel::SetUp(const std::string& message) {
    messageText->SetText(message);
    Show();
}

void FinishEndlessPanel::Close() {
    GameController::Instance->SetUp();
    Hide();
}

}  // namespace slurpkin
