/*
 * Binds a tab's parts to the scene's data and gives them their selected or unselected look.
 * `OnSelected` and `OnDeselected` differ only in the flag that they pass to `SetLook`.
 */
#include "pet/shops/TypePetBtn.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slurpkin {

SLURPKIN_COMPONENT(TypePetBtn);

void TypePetBtn::Describe(Schema<TypePetBtn>& schema) {
    schema.Field("btn", &TypePetBtn::btn);
    schema.Field("btnImg", &TypePetBtn::btnImg);
    schema.Optional("icoImg", &TypePetBtn::icoImg);
    schema.Optional("selectIco", &TypePetBtn::selectIco);
    schema.Optional("text", &TypePetBtn::text);
    schema.Field("active", &TypePetBtn::active);
    schema.Field("deAtive", &TypePetBtn::deAtive);
}

void TypePetBtn::SetLook(const Sprite& background, bool selected) {
    btnImg->sprite = background;
    // The size comes from the sprite, so the sprite has to be set first.
    btnImg->SetNativeSize();
    btn->interactable = !selected;
    // Deselecting clears the override, or the selected icon would stay.
    if (icoImg) icoImg->overrideSprite = selected ? selectIco : Sprite{};
    if (text) text->color = selected ? active : deAtive;
}

}  // namespace slurpkin
