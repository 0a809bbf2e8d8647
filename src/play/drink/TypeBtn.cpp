/*
 * Forwards a tap on the tab to the list with its type number and switches between the three looks.
 * The look is not stored apart: it lives in which child objects are active, and isReady reads it
 * back from there.
 */
#include "play/drink/TypeBtn.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "play/drink/ListController.h"
#include "play/drink/NewGameUI.h"

namespace slurpkin {

SLURPKIN_COMPONENT(TypeBtn);

void TypeBtn::Describe(Schema<TypeBtn>& schema) {
    schema.Field("typeId", &TypeBtn::typeId);
    schema.Field("icon", &TypeBtn::icon);
    schema.Field("name", &TypeBtn::name);
    schema.Field("doneIcon", &TypeBtn::doneIcon);
    schema.Action("OnClick", &TypeBtn::OnClick);
}

void TypeBtn::OnClick(Ref<ListController> list) const {
    // Without a NewGameUI there is nothing to block the tap, so it goes through.
    if (NewGameUI::Instance && !NewGameUI::Instance->GetCanClick()) return;
    if (list) list->OnClick(typeId);
}

void TypeBtn::OnDeSeclect() {
    SetLook({}, false, false);
}

void TypeBtn::OnSelect(const Sprite& sprite) {
    SetLook(sprite, true, false);
}

void TypeBtn::OnDone(const Sprite& sprite) {
    SetLook(sprite, false, true);
}

bool TypeBtn::isReady() const {
    return doneIcon->ActiveSelf() || name->ActiveSelf();
}

// Callers pass at most one true flag, so the name and the done icon are not shown together.
void TypeBtn::SetLook(const Sprite& sprite, bool selecting, bool done) {
    icon->overrideSprite = sprite;
    name->SetActive(selecting);
    doneIcon->SetActive(done);
}

}  // namespace slurpkin
