/*
 * Shows a picture in the sheet and suspends until a button handler has filled `save`, then
 * triggers the closing animation, waits it out, destroys the sheet's object and returns the
 * answer.
 */
#include "platform/builtin/share/ShareSheetView.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace slurpkin {
namespace {

constexpr float kLeaveSeconds = 0.2f;

}  // namespace

SLURPKIN_COMPONENT(ShareSheetView);

void ShareSheetView::Describe(Schema<ShareSheetView>& schema) {
    schema.Field("animator", &ShareSheetView::animator);
    schema.Field("preview", &ShareSheetView::preview);
    schema.Action("OnClickSave", &ShareSheetView::OnClickSave);
    schema.Action("OnClickCancel", &ShareSheetView::OnClickCancel);
}

Task<bool> ShareSheetView::Ask(Picture picture) {
    preview->sprite = Sprite::FromTexture(std::make_shared<Texture>(std::move(picture)));
    preview->preserveAspect = true;
    co_await WaitUntil([this] { return save.has_value(); });
    animator->SetTrigger("Close");
    co_await DelayRealtime(kLeaveSeconds);
    Object().Destroy();
    // The first press wins: both handlers keep a value that is already there, so a Cancel during
    // the closing delay does not undo a Save.
    co_return save.value_or(false);
}

}  // namespace slurpkin
