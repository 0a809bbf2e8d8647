/*
 * Opens the kitchen's level list and turns its taps into a level, a drink or the pause screen.
 * SetUp withholds clicks through `canClick`, starts the list filling and shows the panel; the
 * clicks come back once the in-game controller reports its move as ready, or at once when there is
 * no such controller. The slots send their taps here with their level.
 */
#include "play/kitchen/SelectKitchenLevelPanel.h"

#include "core/kit/Click.h"
#include "core/kit/Navigation.h"
#include "core/session/GameController.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "play/drink/IngameController.h"
#include "play/kitchen/KitchenController.h"
#include "play/kitchen/TableListUIController.h"

namespace slurpkin {

SLURPKIN_COMPONENT(SelectKitchenLevelPanel);

void SelectKitchenLevelPanel::Describe(Schema<SelectKitchenLevelPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("tableCtrl", &SelectKitchenLevelPanel::tableCtrl);
    schema.Field("filter", &SelectKitchenLevelPanel::filter);
    schema.Field("settingImg", &SelectKitchenLevelPanel::settingImg);
    schema.Action("OnClickSlot", &SelectKitchenLevelPanel::OnClickSlot);
    schema.Action("OnClickList", &SelectKitchenLevelPanel::OnClickList);
    schema.Action("OnClickPause", &SelectKitchenLevelPanel::OnClickPause);
    schema.Action("SetUp", &SelectKitchenLevelPanel::SetUp);
}

void SelectKitchenLevelPanel::SetUp() {
    canClick = false;
    filter->SetActive(false);
    FitMenuIcon(*settingImg);
    // The move can report after the panel is gone, so the callback tests this reference before it
    // touches the flag.
    const Ref<SelectKitchenLevelPanel> self = this;
    if (IngameController::Instance) {
        IngameController::Instance->ShowAll();
        IngameController::Instance->SetToTableListPos([self](bool ready) {
            if (self && ready) self->canClick = true;
        });
    } else {
        canClick = true;
    }
    tableCtrl->SetUp();
    Show();
}

void SelectKitchenLevelPanel::OnClickSlot(int level) {
    if (!ClickOnce(canClick)) return;
    // The lifted slot belongs to a pool, so its canvas and animator are switched off before the
    // panel closes.
    tableCtrl->HideTut();
    KitchenController::Instance->OnSelectLevel(level, false);
    Close();
}

// Call it once the list has made its first slot, as the controller lifts nothing while it has
// none.
void SelectKitchenLevelPanel::ShowTut() {
    filter->SetActive(true);
    tableCtrl->ShowTut();
    canClick = true;
}

void SelectKitchenLevelPanel::OnClickList() {
    if (!ClickOnce(canClick)) return;
    GameController::Instance->SetUp(0, GameMode::Mode0, false, false);
    Close();
    AskForInterstitial();
}

void SelectKitchenLevelPanel::OnClickPause() {
    if (!Click(canClick)) return;
    OpenPauseOrSettings();
    AskForInterstitial();
}

}  // namespace slurpkin
