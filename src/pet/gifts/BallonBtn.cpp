/*
 * Moves a clickable balloon across the house and turns a click into a random reward offer. SetUp
 * places it and starts the drift; it ends either by reaching leaveX or through Pop, and both ways
 * switch the object off, which makes OnDisable release the instance. Pop starts ShowRandomPresent
 * detached, so the choice uses no balloon state. Each kind of present opens a RewardItemPanel
 * whose video action does the paying, so nothing is granted just by popping.
 */
#include "pet/gifts/BallonBtn.h"

#include <array>

#include "core/data/DataManager.h"
#include "core/kit/AddressManager.h"
#include "core/kit/WeightedDraw.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/session/Controller.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/FlyReward.h"
#include "core/wallet/RewardEffect.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "pet/gifts/RewardItemPanel.h"
#include "pet/home/HomePet.h"
#include "pet/needs/Needs.h"
#include "pet/needs/PetController.h"
#include "play/drink/IngameController.h"

namespace slurpkin {
namespace {

// Amount first, then its chance. The chances 70, 25 and 5 add up to 100, so rolls of 0 to 99 are
// shared out in full.
constexpr std::array<AmountChance, 3> kPresentGems = {{{25, 70}, {50, 25}, {100, 5}}};
constexpr int kPotion = 0;
constexpr int kToy = 1;
constexpr int kSoap = 2;
constexpr int kFoodNeed = 1;
constexpr int kEnergyNeed = 3;
constexpr int kGemIcons = 15;
constexpr float kDropToY = -1;
constexpr float kDropSeconds = 0.5f;
constexpr float kFadeDelay = 0.2f;
// The fade waits 0.2 seconds and lasts 0.3, so it ends together with the 0.5 second drop.
constexpr float kFadeSeconds = 0.3f;

// Handed over as the closed action, which RewardItemPanel runs from its close button and not after
// a paid claim.
void LogClosed() {
    FireBaseManager::LogEvent("Closepopup_Balloon");
}

void LogReward() {
    FireBaseManager::LogEvent("AdsReward_Balloon");
}

}  // namespace

SLURPKIN_COMPONENT(BallonBtn);

void BallonBtn::Describe(Schema<BallonBtn>& schema) {
    schema.Field("flyTime", &BallonBtn::flyTime);
    schema.Field("anim", &BallonBtn::anim);
    schema.Field("aniBallon", &BallonBtn::aniBallon);
    schema.Field("present", &BallonBtn::present);
    schema.Field("enterX", &BallonBtn::enterX);
    schema.Field("leaveX", &BallonBtn::leaveX);
    schema.Field("height", &BallonBtn::height);
}

int BallonBtn::PresentGems(int roll) {
    // A roll that matches no entry falls back to the first one, 25 gems.
    return kPresentGems[EntryAtRoll(kPresentGems, roll).value_or(0)].amount;
}

// Puts back what Pop changes on the balloon, the click flag and the drifting animator, before the
// drift starts.
void BallonBtn::SetUp() {
    canClick = true;
    anim->SetEnabled(true);
    Object().SetLocalPosition({enterX, height});
    Object().SetActive(true);
    FireBaseManager::LogEvent("Show_Balloon");
    StartMove();
}

void BallonBtn::StartMove() {
    // Linear easing keeps the speed even: from 7 to -7 in 8 seconds is 1.75 units a second with
    // the defaults.
    Tweens::MoveLocal(Object(), {leaveX, height}, flyTime).SetEase(Ease::Linear).OnComplete([this] {
        Object().SetActive(false);
    });
}

// The one place where the instance is given back, so other code only has to switch the object off.
void BallonBtn::OnDisable() {
    AddressManager::ReleasInstance(&Object());
}

void BallonBtn::OnMouseUpAsButton() {
    // A click meant for UI lying over the balloon must not pop it, and canClick stops a second Pop
    // while the present is still falling.
    if (Controller::IsPointerOverUIObject() || !canClick) return;
    StartRoutine(Pop());
}

Task<> BallonBtn::Pop() {
    canClick = false;
    SoundManager::Instance->PlaySFX(SFX::clickSFX);
    anim->SetEnabled(false);
    // Ends the drift. Left running, it would go on moving the balloon and could switch it off
    // before the present has landed.
    Tweens::Cancel(Object());
    aniBallon->SetEnabled(true);
    aniBallon->SetTrigger("Pop");
    Tweens::Alpha(*present, 0, kFadeSeconds).SetDelay(kFadeDelay);
    // Only the height changes, as the target keeps the present's current x. The wait holds back
    // the offer until the drop is over.
    co_await Tweens::Move(*present, {present->Position().x, kDropToY}, kDropSeconds).SetEase(Ease::InQuad).Finished();
    // The choice outlives the balloon, which goes as soon as it is switched off.
    StartDetached(ShowRandomPresent());
    Object().SetActive(false);
}

// Draws one of four equally likely kinds: potion, toy, soap, and gems for whatever is left. The
// drawn values are copied into the panel's actions, because those run long after this routine has
// ended.
Task<> BallonBtn::ShowRandomPresent() {
    const int kind = Random::Range(0, kKinds);
    if (kind == kPotion) {
        const int need = Random::Range(0, 2) == 0 ? kEnergyNeed : kFoodNeed;
        PanelManager::GetPanel<RewardItemPanel>([need](RewardItemPanel& panel) {
            // An amount of 0 keeps the number hidden, since the panel shows it only above 1.
            panel.SetUp(
                DataManager::Instance->GetEnergySprite(need), "Energy Potion", 0,
                [need] {
                    // The stock is read when the reward is paid, not when the panel opens, so
                    // changes made in between are kept.
                    PrefInfo::SetAmountFoodEnergy(need, PrefInfo::GetAmountFoodEnergy(need) + 1);
                    LogReward();
                    if (auto* home = HomePet::Current()) home->UpdateAdsIconEnergy();
                },
                LogClosed);
        });
        co_return;
    }
    if (kind == kToy || kind == kSoap) {
        const bool toy = kind == kToy;
        const auto& list = toy ? DataManager::Instance->LivingToy().datas : DataManager::Instance->BathItem().datas;
        // Entry 0 is never drawn, so a list with fewer than two entries has nothing to offer and
        // no panel opens.
        if (list.size() < 2) co_return;
        // The first toy and the first soap are free anyway.
        const int id = Random::Range(1, static_cast<int>(list.size()));
        const int room = toy ? rooms::kLivingRoom : rooms::kBathroom;
        const Sprite icon = co_await AddressManager::LoadAssync(list[id].iconAsset);
        PanelManager::GetPanel<RewardItemPanel>([icon, id, room, toy](RewardItemPanel& panel) {
            panel.SetUp(
                icon, toy ? "Toy" : "Soap", 0,
                [id, room] {
                    PrefInfo::SetFreeUseItem(room, id, PrefInfo::GetFreeUseItem(room, id) + 1);
                    LogReward();
                },
                LogClosed);
            // Hung on hidePanel rather than on the claim or close action, so the refresh is not
            // tied to which of the two was chosen.
            panel.hidePanel.Add([] {
                if (auto* home = HomePet::Current()) home->ShowCurItem();
            });
        });
        co_return;
    }
    const int gems = PresentGems(Random::Range(0, kWholePercent));
    PanelManager::GetPanel<RewardItemPanel>([gems](RewardItemPanel& panel) {
        panel.SetUp(
            PetController::Instance->GEMSPRITE(), "Gem", gems,
            [gems] {
                // Looked up when the gems are paid; without an IngameController, FlyGems gets a
                // null creature.
                const GameObject* creature =
                    IngameController::Instance ? &IngameController::Instance->Object() : nullptr;
                FlyGems(kGemIcons, creature, gems, kRewardSound);
                LogReward();
            },
            LogClosed);
    });
}

}  // namespace slurpkin
