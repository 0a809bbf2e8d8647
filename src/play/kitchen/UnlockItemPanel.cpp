/*
 * Presents an unlocked item and leads on from it. Claiming clears the kitchen, starts a drink and
 * sends the icon to its tab there; declining closes the panel or goes back to the level list.
 * `onlyClaim` chooses between those two and also decides who ends the panel: the close animation
 * while it is set, otherwise the icon's flight or the opened list.
 */
#include "play/kitchen/UnlockItemPanel.h"

#include "core/kit/Click.h"
#include "core/panels/PanelManager.h"
#include "core/session/GameController.h"
#include "daily/wheels/NewSpinPanel.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/drink/NewGameUI.h"
#include "play/kitchen/KitchenController.h"
#include "play/kitchen/SelectKitchenLevelPanel.h"
#include "play/result/NewResultPanel.h"

namespace slurpkin {
namespace {

// The body rises into place as the icon shrinks from large.
constexpr Vec2 kBodyStart{0, 112};
constexpr Vec2 kIconStart{0, -150};
constexpr float kIconStartScale = 1.5f;
constexpr float kOpenSeconds = 0.3f;
// The icon's flight into its tab.
constexpr float kFlightDelay = 0.2f;
// Both tweens start after the same delay of 0.2 s, so the icon arrives and rings at 0.5 s and the
// panel goes at 0.6 s, when the shrinking ends. A move longer than the shrink would lose its end.
constexpr float kShrinkSeconds = 0.4f;
constexpr float kMoveSeconds = 0.3f;
constexpr float kVanishSeconds = 0.1f;

}  // namespace

SLURPKIN_COMPONENT(UnlockItemPanel);

void UnlockItemPanel::Describe(Schema<UnlockItemPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("main", &UnlockItemPanel::main);
    schema.Field("mainIcon", &UnlockItemPanel::mainIcon);
    schema.Field("textName", &UnlockItemPanel::textName);
    schema.Field("amountText", &UnlockItemPanel::amountText);
    schema.Field("claimBtn", &UnlockItemPanel::claimBtn);
    schema.Field("noTksBtn", &UnlockItemPanel::noTksBtn);
    schema.Field("btnText", &UnlockItemPanel::btnText);
    schema.Field("rewardSFx", &UnlockItemPanel::rewardSFx);
    schema.Field("tingSFX", &UnlockItemPanel::tingSFX);
    schema.Action("OnClickClaim", &UnlockItemPanel::OnClickClaim);
    schema.Action("OnClickNoTks", &UnlockItemPanel::OnClickNoTks);
    schema.Action("OnEndCloseAnim", &UnlockItemPanel::OnEndCloseAnim);
}

void UnlockItemPanel::SetUp(Sprite icon, int itemType, std::string name, bool claimOnly, int amount) {
    onlyClaim = claimOnly;
    type = itemType;
    canClick = true;
    // The starting pose is set before Show, so the panel appears in it and the tweens below have a
    // distance to cover.
    main->SetLocalPosition(kBodyStart);
    GameObject& iconObject = mainIcon->Object();
    iconObject.SetLocalScale(kIconStartScale);
    iconObject.SetLocalPosition(kIconStart);
    mainIcon->sprite = std::move(icon);
    claimBtn->interactable = true;
    // The parent is switched, so whatever stands with the name goes too. The test has to come
    // before the next line moves the string away.
    textName->Object().Parent()->SetActive(!name.empty());
    textName->SetText(std::move(name));
    amountText->Object().SetActive(amount != 0);
    amountText->SetText(amount);
    PlaySound(rewardSFx);
    Show();
    Tweens::MoveLocal(*main, {0, 0}, kOpenSeconds).SetEase(Ease::OutBack);
    Tweens::Scale(iconObject, 1, kOpenSeconds).SetEase(Ease::OutBack);
}

void UnlockItemPanel::OnClickClaim() {
    if (!ClickOnce(canClick)) return;
    claimBtn->interactable = false;
    if (NewResultPanel::Instance) NewResultPanel::Instance->Deactive();
    KitchenController::Instance->Clear();
    GameController::Instance->SetUp(0, GameMode::Mode0, false, false);
    if (onlyClaim && NewSpinPanel::Instance) NewSpinPanel::Instance->Deactive();
    // Cleared before the close animation can end: OnEndCloseAnim would otherwise shrink the icon
    // and take the panel down during the flight. The wheel's check above still needs the old
    // value.
    onlyClaim = false;
    Close();
    StartTask(FlyToTab());
}

Task<> UnlockItemPanel::FlyToTab() {
    // The drink has only just been started, and its interface may not exist yet.
    co_await WaitUntil([] { return static_cast<bool>(NewGameUI::Instance); });
    const Ref<GameObject> tab = NewGameUI::Instance->GetTypeBtn(type);
    GameObject& iconObject = mainIcon->Object();
    // The tween works in the icon's parent space, so the tab's world position is converted to it.
    // Without a tab for this type the icon shrinks where it is.
    const Vec2 target =
        tab ? iconObject.Parent()->WorldTransform().Inverse().Apply(tab->Position()) : iconObject.LocalPosition();
    const Ref<UnlockItemPanel> self = this;
    Tweens::Scale(iconObject, 0, kShrinkSeconds).SetDelay(kFlightDelay).OnComplete([self] {
        if (self) self->Deactive();
    });
    // The clip is captured by value, so the sound doesn't depend on the panel still being there.
    Tweens::MoveLocal(iconObject, target, kMoveSeconds).SetDelay(kFlightDelay).OnComplete([clip = tingSFX] {
        PlaySound(clip);
    });
}

void UnlockItemPanel::OnClickNoTks() {
    if (!ClickOnce(canClick)) return;
    if (onlyClaim) {
        Close();
        return;
    }
    const Ref<UnlockItemPanel> self = this;
    // The panel stays up until the list has been set up, then leaves without a close animation.
    PanelManager::GetPanel<SelectKitchenLevelPanel>([self](SelectKitchenLevelPanel& list) {
        list.SetUp();
        if (self) self->Deactive();
    });
}

void UnlockItemPanel::OnEndCloseAnim() {
    if (!onlyClaim) return;
    const Ref<UnlockItemPanel> self = this;
    Tweens::Scale(mainIcon->Object(), 0, kVanishSeconds).SetEase(Ease::InExpo).OnComplete([self] {
        if (self) self->Deactive();
    });
}

}  // namespace slurpkin
