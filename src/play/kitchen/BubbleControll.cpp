/*
 * Shows one option and reports its pick to KitchenController exactly through one of two entries:
 * OnClick for plain options, OnMouseUp for those behind a video. Both end in Choose. The flag
 * canClick guards the whole path: SetUp raises it, and a pick, Hide or SetDisable lowers it.
 */
#include "play/kitchen/BubbleControll.h"

#include <string>

#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "core/session/Controller.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "play/kitchen/KitchenController.h"

namespace slurpkin {
namespace {

// Indexes bubbleSprites, so the order here must match the order of the pictures in that array.
enum Frame { kNormal, kVideo, kHinted };

}  // namespace

SLURPKIN_COMPONENT(BubbleControll);

void BubbleControll::Describe(Schema<BubbleControll>& schema) {
    schema.Field("main", &BubbleControll::main);
    schema.Field("bubble", &BubbleControll::bubble);
    schema.Field("bubbleSprites", &BubbleControll::bubbleSprites);
    schema.Field("dir", &BubbleControll::dir);
    schema.Field("ads", &BubbleControll::ads);
    schema.Field("col", &BubbleControll::col);
    schema.Field("anim", &BubbleControll::anim);
    schema.Action("OnClick", &BubbleControll::OnClick);
}

void BubbleControll::Check() const {
    // These are the names that Hide and SetEnable hand to the animator.
    anim->RequireStates({"Close", "IsHint"});
}

void BubbleControll::SetUp(const Sprite& sprite, int optionId, bool usingAd, bool useHint, bool isTarget) {
    canClick = true;
    isHint = false;
    ads->SetActive(usingAd);
    // The bubble's own collider is on only for a video option; plain ones are reached through the
    // touch area.
    col->SetEnabled(usingAd);

    Frame frame = usingAd ? kVideo : kNormal;
    // The hint wins over the video frame: an option with usingAd that is also the hinted target
    // gets frame 2, while its ads object stays on.
    if (useHint && isTarget) frame = kHinted;
    bubble->sprite = bubbleSprites[frame];
    if (useHint) {
        isHint = isTarget;
        if (isTarget && KitchenController::Instance) KitchenController::Instance->SetHintDir(dir);
    }

    id = optionId;
    main->sprite = sprite;
    // Comes last because it passes isHint, settled above, to the animator.
    SetEnable();
}

void BubbleControll::SetEnable() {
    Object().SetActive(true);
    anim->SetEnabled(true);
    anim->SetBool("IsHint", isHint);
}

void BubbleControll::Hide() {
    // Picks stop at once, but the object stays active until the close has played.
    // KitchenController waits for that before it offers the next bubbles.
    canClick = false;
    anim->SetEnabled(true);
    anim->SetTrigger("Close");
}

void BubbleControll::SetDisable() {
    canClick = false;
    Object().SetActive(false);
    // The level is being cleared, and its pictures go with it.
    main->sprite = {};
}

void BubbleControll::OnClick() {
    // An option behind a video listens only to presses on itself.
    if (ads->ActiveSelf() || !canClick) return;
    Choose();
}

void BubbleControll::OnMouseUp() {
    // Like the touch area, it ignores a press that lands on the interface.
    if (!canClick || !ads->ActiveSelf() || Controller::IsPointerOverUIObject()) return;
    // The video ends later, so the callback holds a Ref it can test instead of a bare this.
    const Ref<BubbleControll> self = this;
    const int level = KitchenController::Instance ? KitchenController::Instance->CurrentLevel() : 0;
    GrantAfterVideo([self] { OnVideoWatched(self); }, "Kitchen_" + FireBaseManager::GetLevel(level + 1) + "_ADS");
}

void BubbleControll::OnVideoWatched(Ref<BubbleControll> self) {
    // The step may have moved on while the video played.
    if (!self || !self->canClick) return;
    self->col->SetEnabled(false);
    self->Choose();
}

void BubbleControll::Choose() {
    // Lowered before the controller is told, so a second press cannot pick the same offer twice.
    canClick = false;
    if (KitchenController::Instance) KitchenController::Instance->OnSelectId(id, *main, dir);
}

}  // namespace slurpkin
