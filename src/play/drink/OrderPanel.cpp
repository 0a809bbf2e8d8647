/*
 * Shows who ordered and what, then flies the order into the level's order button. SetUp fills the
 * box and picks how it ends: a first show closes itself through AutoClose, a later one waits for
 * OnClickClose. Both ways meet in DoClose, and the panel is deactivated when the flight ends,
 * which lets the level's taps in again.
 */
#include "play/drink/OrderPanel.h"

#include "core/kit/Click.h"
#include "daily/challenge/DailyChallengeManager.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "play/drink/NewGameUI.h"

namespace slurpkin {
namespace {

/// The order waits for the box to start closing before it flies.
constexpr float kFlightDelay = 0.1f;

}  // namespace

SLURPKIN_COMPONENT(OrderPanel);

void OrderPanel::Describe(Schema<OrderPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("showTime", &OrderPanel::showTime);
    schema.Field("clostBtn", &OrderPanel::clostBtn);
    schema.Field("iconMonster", &OrderPanel::iconMonster);
    schema.Field("images", &OrderPanel::images);
    schema.Field("content", &OrderPanel::content);
    schema.Field("moveTime", &OrderPanel::moveTime);
    schema.Action("OnClickClose", &OrderPanel::OnClickClose);
    schema.Action("SetUp", &OrderPanel::SetUp);
}

void OrderPanel::SetUp(bool isFirstShow) {
    clostBtn->SetActive(!isFirstShow);
    if (DailyChallengeManager::Instance) {
        const DailyChallengeManager& challenge = *DailyChallengeManager::Instance;
        iconMonster->sprite = challenge.GetCurrentIconMonsterLevel();
        const std::vector<Sprite>& order = challenge.GetCurrentSpriteOrder();
        // Slots beyond the order are hidden: with 5 images and 3 ordered items, 0 to 2 are filled
        // and 3 and 4 go dark. Items beyond the last image are not shown.
        for (size_t i = 0; i < images.size(); ++i) {
            const bool shown = i < order.size();
            if (shown) images[i]->sprite = order[i];
            images[i]->Object().SetActive(shown);
        }
    }
    iconMonster->Object().SetActive(true);
    Show();
    if (isFirstShow) {
        // canClick is not armed on this path, since the timer does the closing.
        StartRoutine(AutoClose());
    } else {
        canClick = true;
    }
}

Task<> OrderPanel::AutoClose() {
    co_await Delay(showTime);
    DoClose();
}

void OrderPanel::OnClickClose() {
    if (!ClickOnce(canClick)) return;
    DoClose();
}

// With the default times the flight ends 0.1 + 0.2 after the close begins. Without a level panel
// there is no button to fly to, so it stops after Close.
void OrderPanel::DoClose() {
    Close();
    if (!NewGameUI::Instance) return;
    const Ref<GameObject> button = NewGameUI::Instance->GetOderBtn();
    const Ref<OrderPanel> self = this;
    // The panel may be gone when the flight ends; the order button must appear even then.
    Tweens::Move(*content, button->Position(), moveTime).SetDelay(kFlightDelay).OnComplete([self] {
        if (NewGameUI::Instance) NewGameUI::Instance->ShowOrderBtn();
        if (self) self->Deactive();
    });
}

// A repeated call must not reach SetCanClick, or it could open taps that something else has
// blocked since.
void OrderPanel::Deactive() {
    if (IsDeactivated()) return;
    if (NewGameUI::Instance) NewGameUI::Instance->SetCanClick(true);
    NewPanel::Deactive();
}

}  // namespace slurpkin
