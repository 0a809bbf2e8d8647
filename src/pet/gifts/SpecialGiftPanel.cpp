/*
 * Reveals three prize cards in two stages. SetUp hides all the cards and starts
 * DelayShowFirstGift, which turns over card 0, pays its gems and opens the panel to clicks. A
 * watched video then leads through OnReward to RevealRest, which turns over cards 1 and 2 and runs
 * the stored grant. The button's interactable flag doubles as the record of whether the video has
 * been rewarded, and canClick blocks input while cards are turning.
 */
#include "pet/gifts/SpecialGiftPanel.h"

#include <utility>

#include "core/kit/Click.h"
#include "core/services/GrantAfterVideo.h"
#include "core/services/MasterControl.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/FlyReward.h"
#include "core/wallet/RewardEffect.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slurpkin {
namespace {

constexpr float kTingVolume = 0.6f;
constexpr float kSecondTingDelay = 0.2f;
constexpr float kCanClickDelay = 0.4f;
constexpr int kGemIcons = 15;

}  // namespace

SLURPKIN_COMPONENT(SpecialGiftPanel);

void SpecialGiftPanel::Describe(Schema<SpecialGiftPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("prizeImgs", &SpecialGiftPanel::prizeImgs);
    schema.Field("prizeFronts", &SpecialGiftPanel::prizeFronts);
    schema.Field("amountText1", &SpecialGiftPanel::amountText1);
    schema.Field("amountText3", &SpecialGiftPanel::amountText3);
    schema.Field("btn", &SpecialGiftPanel::btn);
    schema.Optional("hint", &SpecialGiftPanel::hint);
    schema.Optional("thanks", &SpecialGiftPanel::thanks);
    schema.Field("firstDelay", &SpecialGiftPanel::firstDelay);
    schema.Action("OnClickWatchAd", &SpecialGiftPanel::OnClickWatchAd);
    schema.Action("OnClickClose", &SpecialGiftPanel::OnClickClose);
}

// The grant covers what the video pays; the first card's gems are kept apart in firstGems, because
// they are paid without a video. An amount of 0 hides its label, as for an item.
void SpecialGiftPanel::SetUp(const std::vector<Sprite>& sprites, std::function<void()> grant, int amout3, int amout1) {
    // Stays false until the first card is up, so the panel cannot be closed before the free prize
    // is shown and paid.
    canClick = false;
    btn->interactable = true;
    if (hint) hint->SetActive(true);
    if (thanks) thanks->SetActive(false);
    firstGems = amout1;
    amountText1->SetText(amout1);
    amountText1->Object().SetActive(amout1 > 0);
    amountText3->SetText(amout3);
    amountText3->Object().SetActive(amout3 > 0);
    rewardAc = std::move(grant);
    for (int card = 0; card < kCards; ++card) {
        prizeFronts[card]->SetEnabled(false);
        // The check keeps a list of fewer than three sprites from being read past its end.
        if (card < std::ssize(sprites)) prizeImgs[card]->sprite = sprites[card];
        // The picture's parent is the card front, so hiding and scaling it takes the picture
        // along.
        GameObject& front = *prizeImgs[card]->Object().Parent();
        front.SetActive(false);
        front.SetLocalScale(0);
    }
    Show();
    StartRoutine(DelayShowFirstGift());
}

// Expects a card index from 0 to 2 and undoes what SetUp did to that card: scale, visibility and
// animator.
void SpecialGiftPanel::Reveal(int card) {
    GameObject& front = *prizeImgs[card]->Object().Parent();
    // The reveal grows the card from nothing by itself.
    front.SetLocalScale(1);
    // The front has to be active before its animator is enabled and played.
    front.SetActive(true);
    prizeFronts[card]->SetEnabled(true);
    prizeFronts[card]->Play("Reveal");
}

Task<> SpecialGiftPanel::DelayShowFirstGift() {
    co_await Delay(firstDelay);
    Reveal(0);
    canClick = true;
    SoundManager::Instance->PlaySFX(SFX::ting, kTingVolume);
    // An item as first prize comes with 0 gems, so there is nothing to fly.
    if (firstGems <= 0) co_return;
    FlyGems(kGemIcons, &Object(), firstGems, kRewardSound);
}

void SpecialGiftPanel::OnClickWatchAd() {
    if (!Click(canClick) || !btn->interactable) return;
    // The reveal is this panel's; the grant itself is paid even if it has closed by then.
    GrantAfterVideo(
        [self = Ref(this), grant = rewardAc] {
            if (self) {
                // On this path RevealRest runs the grant, so calling it here as well would pay
                // twice.
                self->OnReward();
            } else if (grant) {
                grant();
            }
        },
        "Reward_Specialgift");
}

void SpecialGiftPanel::OnReward() {
    // Also blocks a second video, and keeps OnClickClose from showing an ad after this one.
    btn->interactable = false;
    if (hint) hint->SetActive(false);
    if (thanks) thanks->SetActive(true);
    canClick = false;
    StartRoutine(RevealRest());
}

Task<> SpecialGiftPanel::RevealRest() {
    SoundManager::Instance->PlaySFX(SFX::ting, kTingVolume);
    Reveal(1);
    // Both cards turn in the same frame; the 0.2 second delay keeps their two sounds apart.
    SoundManager::Instance->PlaySFX(SFX::ting, kTingVolume, kSecondTingDelay);
    Reveal(2);
    // Paid before the wait, so the grant does not depend on the panel staying open for another 0.4
    // seconds.
    if (rewardAc) rewardAc();
    co_await Delay(kCanClickDelay);
    canClick = true;
}

void SpecialGiftPanel::OnClickClose() {
    if (!ClickOnce(canClick)) return;
    Close();
    // The button is still interactable only if no video was rewarded, so a player who has watched
    // one closes without an interstitial.
    if (btn->interactable) MasterControl::Instance->ShowInterstitialAd(nullptr, true, false);
}

}  // namespace slurpkin
