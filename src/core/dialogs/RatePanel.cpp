/*
 * Runs the star rating from a cleared row to the player's answer. `SetUp` clears the stars and
 * shows the panel, each `SetStar` redraws the row and stores the count, and `RateNow` reads that
 * count to decide whether the store opens. Both answers end in `Close`, which also makes the click
 * sound.
 */
#include "core/dialogs/RatePanel.h"

#include "core/kit/Click.h"
#include "core/services/MasterControl.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "platform/ServiceSettings.h"

namespace slurpkin {
namespace {

constexpr float kHandSeconds = 0.25f;

}  // namespace

SLURPKIN_COMPONENT(RatePanel);

void RatePanel::Describe(Schema<RatePanel>& schema) {
    schema.Base<Panel>();
    schema.Required("starImgs", &RatePanel::starImgs);
    schema.Field("starActiveSprite", &RatePanel::starActiveSprite);
    schema.Field("starDeactiveSprite", &RatePanel::starDeactiveSprite);
    schema.Field("starDeactivesSprite2", &RatePanel::starDeactivesSprite2);
    schema.Field("rateBtn", &RatePanel::rateBtn);
    schema.Field("rateBtnImg", &RatePanel::rateBtnImg);
    schema.Field("canRateImg", &RatePanel::canRateImg);
    schema.Field("notRateImg", &RatePanel::notRateImg);
    schema.Field("hand", &RatePanel::hand);
    schema.Field("endHand", &RatePanel::endHand);
    schema.Action("SetUp", &RatePanel::SetUp);
    schema.Action("SetStar", &RatePanel::SetStar);
    schema.Action("RateNow", &RatePanel::RateNow);
    schema.Action("Later", &RatePanel::Later);
}

void RatePanel::OpenStorePage() {
    MasterControl::Instance->OpenURL(Service<ServiceSettings>().StorePage(kPackageIdentifier));
}

void RatePanel::SetUp() {
    SetStar(-1);
    Show();
}

void RatePanel::Close() {
    Hide();
    PlaySound(SFX::clickSFX);
}

void RatePanel::SetStar(int index) {
    PlaySound(SFX::clickSFX);
    // The index counts from zero and `currentStar` from one: `SetStar(2)` lights images 0 to 2 and
    // stores 3. With -1 the count is 0, which disables the rate button.
    currentStar = index + 1;
    rateBtn->interactable = currentStar > 0;
    for (int i = 0; i < kStars; ++i) {
        const Sprite& empty = i == kStars - 1 ? starDeactivesSprite2 : starDeactiveSprite;
        starImgs[i]->sprite = i <= index ? starActiveSprite : empty;
    }
    rateBtnImg->sprite = currentStar == kStars ? canRateImg : notRateImg;
    if (currentStar == kStars) Tweens::Move(*hand, endHand->Position(), kHandSeconds).SetEase(Ease::OutQuad);
}

void RatePanel::RateNow() {
    if (currentStar == kStars) OpenStorePage();
    Close();
    // Set for any number of stars, not just five. `Later` leaves the flag alone.
    Prefs::SetFlag("Rate");
}

}  // namespace slurpkin
