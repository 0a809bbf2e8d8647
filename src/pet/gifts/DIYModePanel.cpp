/*
 * Offers gems for a video or a drink level to play, in one of two forms picked by the text given
 * to SetUp. The opener is remembered because it names the video's event and has to be switched off
 * when play starts. The video path leads through OnReward, which pays and disables the button but
 * leaves the panel open; the play and close paths both end in Close.
 */
#include "pet/gifts/DIYModePanel.h"

#include "core/kit/Click.h"
#include "core/panels/PanelManager.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/FlyReward.h"
#include "core/wallet/RewardEffect.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet/home/HomePet.h"
#include "pet/needs/CoolDownPanel.h"
#include "pet/needs/Needs.h"
#include "pet/shops/DressPanel.h"
#include "pet/shops/FurniturePanel.h"
#include "pet/shops/ShopPanel.h"
#include "play/drink/MonsterSoundController.h"

namespace slurpkin {
namespace {

constexpr int kGemIcons = 15;
constexpr float kVoiceVolume = 1.4f;
constexpr float kThemeVolume = 0.5f;

}  // namespace

SLURPKIN_COMPONENT(DIYModePanel);

void DIYModePanel::Describe(Schema<DIYModePanel>& schema) {
    schema.Base<Panel>();
    schema.Field("mess", &DIYModePanel::mess);
    schema.Field("titleText", &DIYModePanel::titleText);
    schema.Field("coolDownTitle", &DIYModePanel::coolDownTitle);
    schema.Field("iconImg", &DIYModePanel::iconImg);
    schema.Field("coolDownIcon", &DIYModePanel::coolDownIcon);
    schema.Field("adBtn", &DIYModePanel::adBtn);
    schema.Field("content", &DIYModePanel::content);
    schema.Field("coolDownSize", &DIYModePanel::coolDownSize);
    schema.Action("OnClickWatchAd", &DIYModePanel::OnClickWatchAd);
    schema.Action("OnClickDIY", &DIYModePanel::OnClickDIY);
    schema.Action("OnClickClose", &DIYModePanel::OnClickClose);
}

// An empty text selects the cool-down form, while any other text becomes the message.
// closeToCoolDown is separate from that choice: it decides only where the close button leads. The
// opener may be null.
void DIYModePanel::SetUp(const std::string& text, bool closeToCoolDown, Panel* opener) {
    // OnReward disables the button, so each opening has to enable it again.
    adBtn->interactable = true;
    isCoolDown = closeToCoolDown;
    panel = opener;
    if (text.empty()) {
        // This form offers no video, so the button goes and the content takes its own size, title
        // and picture.
        adBtn->Object().SetActive(false);
        content->SetSize(coolDownSize);
        titleText->SetText(coolDownTitle);
        iconImg->sprite = coolDownIcon;
    } else {
        mess->SetText(text);
    }
    canClick = true;
    Show();
    FireBaseManager::LogEvent("Popup_DIY");
}

void DIYModePanel::OnClickWatchAd() {
    if (!Click(canClick) || !adBtn->interactable) return;
    // The event name is worked out at the click, while the opener and the current room are still
    // those that led here. The Ref is tested when the video ends, since the panel may be gone by
    // then.
    GrantAfterVideo(
        [self = Ref(this)] {
            if (self) self->OnReward();
        },
        EventName());
}

void DIYModePanel::OnReward() {
    // Disabling the button limits the video to one payment per SetUp, because OnClickWatchAd
    // checks it.
    adBtn->interactable = false;
    // The 15 is the number of flying icons; the sum paid is kVideoGems, 25.
    FlyGems(kGemIcons, &Object(), kVideoGems, kRewardSound);
}

std::string DIYModePanel::EventName() const {
    // A known opener settles the name: one that is none of the three panels gives an empty name,
    // and the room is not looked at. The room counts only when there is no opener.
    if (panel) {
        if (dynamic_cast<DressPanel*>(panel.Get())) return "Reward_MoreGem_Costume";
        if (dynamic_cast<ShopPanel*>(panel.Get())) return "Reward_MoreGem_Shop";
        if (dynamic_cast<FurniturePanel*>(panel.Get())) return "Reward_MoreGem_Buiding";
        return {};
    }
    HomePet* home = HomePet::Current();
    // The home must also be visible; a HomePet that is switched off does not count as the
    // bathroom.
    if (home && home->Object().ActiveInHierarchy() && home->CurRoom() == rooms::kBathroom) return "Reward_MoreGem_Soap";
    return {};
}

void DIYModePanel::FireEvent() const {
    if (const std::string name = EventName(); !name.empty()) FireBaseManager::LogEvent(name);
}

// Starts the level, then clears the screens beneath: the opener, if there was one, then Home, and
// this panel last. The old music stops before the level is set up, and the theme starts after it.
void DIYModePanel::OnClickDIY() {
    if (!ClickOnce(canClick)) return;
    SoundManager::Instance->StopMusic();
    GameController::Instance->SetUp(0, GameMode::Mode0, false, false);
    MonsterSoundController::Instance->PlayRandomSFX(kVoiceVolume);
    SoundManager::Instance->PlayMusic(SFX::theme, kThemeVolume);
    if (panel) panel->Deactive();
    Home::Instance->Deactive();
    Close();
}

void DIYModePanel::OnClickClose() {
    if (!ClickOnce(canClick)) return;
    // Only the close button leads back to the cool-down panel; choosing to play skips it.
    if (isCoolDown) PanelManager::Open<CoolDownPanel>();
    Close();
}

}  // namespace slurpkin
