/*
 * Chooses between a locked view with a progress bar and an open view with the opener's message,
 * then acts on the player's answer. SetUp makes that choice, keeps it in isLock together with the
 * opener's action, and arms canClick, so it must run before a tap can count. OnClickPlay reads
 * those fields to go back to the drink level or on into the kitchen. OnClickClose does extra work
 * the first time, which it remembers in a saved flag.
 */
#include "play/drink/NewModePanel.h"

#include "core/kit/Click.h"
#include "core/kit/Navigation.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/session/GameController.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "play/drink/NewGameUI.h"
#include "play/kitchen/KitchenController.h"
#include "play/kitchen/SelectKitchenLevelPanel.h"

namespace slurpkin {
namespace {

// Direct keys: a kitchen level has been chosen once, and the first announcement has been closed.
constexpr std::string_view kKitchenOffered = "FirstShowNewMode";
constexpr std::string_view kFirstClose = "FirstTimeShowMode";
constexpr std::string_view kKeepPlaying = "Keep play!";
constexpr std::string_view kPlayNow = "Play Now!";

}  // namespace

SLURPKIN_COMPONENT(NewModePanel);

void NewModePanel::Describe(Schema<NewModePanel>& schema) {
    schema.Base<Panel>();
    schema.Field("messText", &NewModePanel::messText);
    schema.Field("btnText", &NewModePanel::btnText);
    schema.Field("progressText", &NewModePanel::progressText);
    schema.Field("mainIcon", &NewModePanel::mainIcon);
    schema.Field("noTksBtn", &NewModePanel::noTksBtn);
    schema.Field("bg", &NewModePanel::bg);
    schema.Field("panelRect", &NewModePanel::panelRect);
    schema.Field("progressObj", &NewModePanel::progressObj);
    schema.Field("fillBar", &NewModePanel::fillBar);
    schema.Field("lockedPlace", &NewModePanel::lockedPlace);
    schema.Field("lockedSize", &NewModePanel::lockedSize);
    schema.Field("openPlace", &NewModePanel::openPlace);
    schema.Field("openSize", &NewModePanel::openSize);
    schema.Action("OnClickPlay", &NewModePanel::OnClickPlay);
    schema.Action("OnClickClose", &NewModePanel::OnClickClose);
}

// Recomputes the lock at every opening. With 4 play times and 6 required, finished is 3, so the
// view is locked: the bar reads 3/6, fills to 0.5 and the text asks for 3 more. The opener's
// message, icon and label are dropped in that case, but its action is kept for both views.
void NewModePanel::SetUp(std::string mess, Sprite overideSprite, std::string label, bool useClose,
                         bool overrideClickValue, std::function<void()> action) {
    const int finished = PrefInfo::GetPlayTimes() - 1;
    const int required = PrefInfo::GetRemoteRequirePlayKitchen();
    // The locked view leads back into the drink level, so it needs one to be open; elsewhere, as after the last
    // kitchen level, it would leave the player before an empty screen.
    isLock = finished < required && NewGameUI::Instance;
    if (isLock) {
        panelRect->SetAnchoredPosition(lockedPlace);
        panelRect->SetSize(lockedSize);
        progressObj->SetActive(true);
        progressText->SetText(std::to_string(finished) + "/" + std::to_string(required));
        fillBar->fillAmount = required > 0 ? static_cast<float>(finished) / static_cast<float>(required) : 1;
        messText->SetText("Mix up " + std::to_string(required - finished) + " more drink to unlock new mode");
        btnText->SetText(std::string(kKeepPlaying));
        noTksBtn->SetActive(false);
    } else {
        panelRect->SetAnchoredPosition(openPlace);
        panelRect->SetSize(openSize);
        progressObj->SetActive(false);
        messText->SetText(std::move(mess));
        // Without a sprite from the opener, the icon already on the panel stays.
        if (overideSprite) mainIcon->sprite = std::move(overideSprite);
        // The label has to be compared before the next line moves it away.
        bg->SetActive(label != kPlayNow);
        btnText->SetText(std::move(label));
        // The locked view needs no such flag, because OnClickPlay tests isLock beside it.
        overrideClick = overrideClickValue;
        noTksBtn->SetActive(useClose);
    }
    overrideAc = std::move(action);
    canClick = true;
    Show();
}

Ref<GameObject> NewModePanel::Icon() const {
    return &mainIcon->Object();
}

void NewModePanel::OnClickPlay() {
    if (!ClickOnce(canClick)) return;
    // Stays in the drink level: the opener's action runs first, then the box closes and the
    // kitchen button flies out from where the panel's icon stands.
    if (overrideClick || isLock) {
        if (overrideAc) overrideAc();
        Close();
        if (NewGameUI::Instance) NewGameUI::Instance->ShowTutNewMode(mainIcon->Object().Position());
        return;
    }
    if (NewGameUI::Instance) NewGameUI::Instance->Deactive();
    // Once a kitchen level has been chosen the player gets the level list; before that, level 0
    // starts directly.
    if (Prefs::GetInt(kKitchenOffered) == 1) {
        // The list arrives through a callback, by which time this panel may be gone, hence the
        // checked reference. The panel closes after the list is set up, so it covers the wait.
        const Ref<NewModePanel> self = this;
        PanelManager::GetPanel<SelectKitchenLevelPanel>([self](SelectKitchenLevelPanel& list) {
            list.SetUp();
            if (self) self->Close();
        });
    } else {
        KitchenController::Instance->OnSelectLevel(0, false);
        Close();
    }
}

void NewModePanel::OnClickClose() {
    if (!ClickOnce(canClick)) return;
    Close();
    // Later closes end here; the unlock and the trip home or flight belong to the first one.
    if (Prefs::GetInt(kFirstClose) != 0) return;
    Prefs::SetInt(kFirstClose, 1);
    PrefInfo::SetUnlockedLRmode();
    if (PrefInfo::isRemoteToHome()) {
        Deactive();
        GameController::Instance->Close();
        ReturnToHome();
    } else if (NewGameUI::Instance) {
        // There is no icon to start from on this path, so the button flies from the world's
        // origin.
        NewGameUI::Instance->ShowTutNewMode({0, 0});
    }
}

}  // namespace slurpkin
