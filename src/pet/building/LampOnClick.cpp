/*
 * Passes a click on the lamp to the current home, unless interface covers the pointer or no home
 * exists.
 */
#include "pet/building/LampOnClick.h"

#include "core/session/Controller.h"
#include "engine/scene/Schema.h"
#include "pet/home/HomePet.h"

namespace slurpkin {

SLURPKIN_COMPONENT(LampOnClick);

void LampOnClick::OnMouseUpAsButton() {
    if (Controller::IsPointerOverUIObject()) return;
    if (auto* home = HomePet::Current()) home->OnClickLightMode();
}

}  // namespace slurpkin
