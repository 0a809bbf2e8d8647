/*
 * Picks a seasonal sprite and applies it to whichever of Image and SpriteRenderer the object has.
 * Awake takes one of two paths: an immediate swap from the values at hand, or a wait for the
 * remote values followed by a fade. The swap replaces the sprite itself, while the fade lays the
 * Christmas one over it as a blend.
 */
#include "core/services/SkinRemote.h"

#include "ads/rules/MasterAdsController.h"
#include "core/saved/PrefInfo.h"
#include "core/services/MasterControl.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace slurpkin {

SLURPKIN_COMPONENT(SkinRemote);

void SkinRemote::Describe(Schema<SkinRemote>& schema) {
    schema.Optional("replaceSkin", &SkinRemote::replaceSkin);
    schema.Optional("replaceSkinNoel", &SkinRemote::replaceSkinNoel);
    schema.Field("setNativeSize", &SkinRemote::setNativeSize);
    schema.Field("waitForFirebase", &SkinRemote::waitForFirebase);
}

// The waiting path handles Christmas only; Halloween is applied just on the immediate one.
void SkinRemote::Awake() {
    if (waitForFirebase) {
        StartTask(BlendToNoelOnceFetched());
    } else {
        SetHalloween();
        SetNoel();
    }
}

void SkinRemote::SetHalloween() const {
    if (PrefInfo::isHalloween() && !PrefInfo::isNoel()) Replace(replaceSkin);
}

// The colours are reset even when there is no Christmas sprite, because only Replace checks for
// that.
void SkinRemote::SetNoel() const {
    if (!PrefInfo::isNoel()) return;
    if (auto* image = Object().Get<Image>()) image->color = {};
    if (auto* renderer = Object().Get<SpriteRenderer>()) renderer->color = {};
    Replace(replaceSkinNoel);
}

void SkinRemote::Replace(const Sprite& sprite) const {
    if (!sprite) return;
    if (auto* renderer = Object().Get<SpriteRenderer>()) renderer->sprite = sprite;
    if (auto* image = Object().Get<Image>()) {
        image->sprite = sprite;
        if (setNativeSize) image->SetNativeSize();
    }
}

Task<> SkinRemote::BlendToNoelOnceFetched() {
    // The hub may not exist yet, so it is tested before its ads controller is read.
    co_await WaitUntil(
        [] { return MasterControl::Instance && MasterControl::Instance->adsController->isLoadedFirebase; });
    // The season is read after the wait, since the fetched values can change it.
    if (!PrefInfo::isNoel() || !replaceSkinNoel) co_return;
    for (float amount = 0; amount < 1; amount += Time::DeltaTime()) {
        Blend(amount);
        co_await NextFrame();
    }
    // The loop leaves before drawing a full blend: 0.98 plus a 0.03 second frame gives 1.01 and
    // ends it. This call sets exactly 1.
    Blend(1);
}

void SkinRemote::Blend(float amount) const {
    if (auto* image = Object().Get<Image>()) {
        image->blendSprite = replaceSkinNoel;
        image->blend = amount;
    }
    if (auto* renderer = Object().Get<SpriteRenderer>()) {
        renderer->overrideSprite = replaceSkinNoel;
        renderer->overrideBlend = amount;
    }
}

}  // namespace slurpkin
