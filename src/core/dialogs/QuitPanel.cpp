/*
 * Binds the message text and the two actions for the scene to use, and turns a confirmed quit into
 * a request to the engine.
 */
#include "core/dialogs/QuitPanel.h"

#include "engine/Engine.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace slurpkin {

SLURPKIN_COMPONENT(QuitPanel);

void QuitPanel::Describe(Schema<QuitPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("messageText", &QuitPanel::messageText);
    schema.Action("SetUp", &QuitPanel::SetUp);
    schema.Action("Quit", &QuitPanel::Quit);
}

void QuitPanel::Quit() {
    Engine::Current().RequestQuit();
}

}  // namespace slurpkin
