/*
 * Shows a text or a picture in one panel and holds back the level's taps meanwhile. Both SetUp
 * forms switch one view on and the other off, then meet in Open, which blocks the taps; Deactive
 * starts the delayed task that releases them.
 */
#include "core/levels/HintPanel.h"

#include "core/dialogs/TapGuard.h"
#include "core/kit/Click.h"
#include "core/session/GameController.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slurpkin {
namespace {

constexpr float kTapBackSeconds = 0.2f;

}  // namespace

SLURPKIN_COMPONENT(HintPanel);

void HintPanel::Describe(Schema<HintPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("messageText", &HintPanel::messageText);
    schema.Field("hintImg", &HintPanel::hintImg);
}

void HintPanel::SetUp(const std::string& message, bool keepBackOff) {
    messageText->Object().SetActive(true);
    hintImg->Object().SetActive(false);
    messageText->SetText(message);
    Open(keepBackOff);
}

void HintPanel::SetUp(const Sprite& hintSprite, bool keepBackOff) {
    messageText->Object().SetActive(false);
    hintImg->Object().SetActive(true);
    hintImg->sprite = hintSprite;
    Open(keepBackOff);
}

void HintPanel::Open(bool keepBackOff) {
    overrideBack = keepBackOff;
    Show();
    GameController::Instance->canTap = false;
}

void HintPanel::Deactive() {
    PlaySound(SFX::clickSFX);
    Time::SetScale(1);
    Panel::Deactive();
    StartDetached(ChangeCanTap());
}

// Runs detached and touches no member of the panel, so it does not depend on the panel outliving
// the wait. The controller may have gone by then, hence the test.
Task<> HintPanel::ChangeCanTap() {
    co_await Delay(kTapBackSeconds);
    if (GameController::Instance) ReleaseTapGuard();
}

}  // namespace slurpkin
