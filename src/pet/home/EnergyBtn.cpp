/*
 * Registers itself with the current HomePet and stays hidden until SetMainIcon gives it a picture
 * and shows it.
 */
#include "pet/home/EnergyBtn.h"

#include "core/services/FireBaseManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "pet/home/HomePet.h"

namespace slurpkin {

SLURPKIN_COMPONENT(EnergyBtn);

void EnergyBtn::Describe(Schema<EnergyBtn>& schema) {
    schema.Field("mainIcon", &EnergyBtn::mainIcon);
}

void EnergyBtn::Awake() {
    home = HomePet::Current();
    // Without a current HomePet the registration is skipped, but the button is hidden all the
    // same.
    if (home) home->SetDreamObj(*this);
    Hide();
}

void EnergyBtn::SetMainIcon(const Sprite& sprite, int id) {
    mainIcon->sprite = sprite;
    Show();
    // Every id other than 1 is logged as the second potion.
    FireBaseManager::LogEvent(id == 1 ? "Show_Magicpotion_1" : "Show_Magicpotion_2");
}

}  // namespace slurpkin
