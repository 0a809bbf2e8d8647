/*
 * Shows a promotion as a banner card and reports taps on it through the clicked callback. SetUp
 * can be called again on the same view to show another promotion, and it sets the height anew each
 * time.
 */
#include "platform/builtin/ads/HouseBannerView.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/builtin/ads/Promotion.h"

namespace slurpkin {
namespace {

constexpr float kFoldSeconds = 0.2f;

void SetHeight(GameObject& object, float height) {
    object.SetSizeDelta({object.SizeDelta().x, height});
}

}  // namespace

SLURPKIN_COMPONENT(HouseBannerView);

void HouseBannerView::Describe(Schema<HouseBannerView>& schema) {
    schema.Field("card", &HouseBannerView::card);
    schema.Field("icon", &HouseBannerView::icon);
    schema.Field("headline", &HouseBannerView::headline);
    schema.Field("body", &HouseBannerView::body);
    schema.Field("collapseButton", &HouseBannerView::collapseButton);
    schema.Required("height", &HouseBannerView::height);
    schema.Required("unfoldedHeight", &HouseBannerView::unfoldedHeight);
    schema.Action("OnClick", &HouseBannerView::OnClick);
    schema.Action("OnClickCollapse", &HouseBannerView::OnClickCollapse);
}

void HouseBannerView::SetUp(const Promotion& promotion, bool collapsible) {
    card->color = promotion.color;
    icon->sprite = SpriteLibrary::Get().Find(promotion.icon);
    headline->SetText(promotion.headline);
    body->SetText(promotion.body);
    collapseButton->SetActive(collapsible);
    SetHeight(Object(), collapsible ? unfoldedHeight : height);
}

void HouseBannerView::OnClick() const {
    // Without a callback the tap does nothing.
    if (clicked) clicked();
}

void HouseBannerView::OnClickCollapse() {
    // The button goes first, so a second tap cannot start another fold while this one runs.
    collapseButton->SetActive(false);
    // Only the height moves, from unfoldedHeight down to height in 0.2 s; SetHeight leaves the
    // width as it is.
    Tweens::Value(Object(), unfoldedHeight, height, kFoldSeconds, [this](float value) {
        SetHeight(Object(), value);
    }).SetEase(Ease::OutQuad);
}

}  // namespace slurpkin
