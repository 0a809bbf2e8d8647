// The pet house's gifts of the new pet flow: a gem chest and a present in turn while no panel is open, and balloons.
#include <array>

#include "core/kit/Click.h"
#include "core/kit/WeightedDraw.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/FlyReward.h"
#include "core/wallet/RewardEffect.h"
#include "daily/wheels/SpinPetPanel.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "pet/gifts/RewardItemPanel.h"
#include "pet/home/HomePet.h"
#include "pet/needs/PetController.h"

namespace slurpkin {
namespace {

// Each entry pairs a number of gems with its chance in percent. The chances add up to 100 (70 + 25
// + 5), to match the kWholePercent range that the roll is drawn from.
constexpr std::array<AmountChance, 3> kTreasureGems = {{{30, 70}, {50, 25}, {100, 5}}};
constexpr int kGemIcons = 15;
constexpr int kChestTrack = 0;

}  // namespace

// A roll that matches no entry falls back to the first one, which pays 30 gems.
int HomePet::TreasureGems(int roll) {
    return kTreasureGems[EntryAtRoll(kTreasureGems, roll).value_or(0)].amount;
}

// Counts only unbroken time without a panel: a single frame with one open sets the wait back to
// zero. When the wait is over, the two gifts change places, so at most one of the buttons is left
// on by this method.
void HomePet::UpdateTimedGifts() {
    if (PanelManager::TotalPanel() > 0) {
        timeRemainNoPanel = 0;
        return;
    }
    timeRemainNoPanel += Time::DeltaTime();
    if (timeRemainNoPanel <= static_cast<float>(PrefInfo::GetTimeWaitGift())) return;
    timeRemainNoPanel = 0;
    // The flag tells which gift comes next, not which is showing: true brings the present now and
    // leaves the chest for the next turn.
    if (specialPresent) {
        specialPresent = false;
        treasureBtn->SetActive(false);
        presentBtn->SetActive(true);
        FireBaseManager::LogEvent("Show_Giftspecial");
    } else {
        specialPresent = true;
        presentBtn->SetActive(false);
        treasureBtn->SetActive(true);
        if (treasureSke) {
            // The chest plays "start" and "idle" once each, then stays in the "idle2" loop until
            // it is opened.
            treasureSke->SetAnimation(kChestTrack, "start", false);
            treasureSke->AddAnimation(kChestTrack, "idle", false);
            treasureSke->AddAnimation(kChestTrack, "idle2", true);
        }
        FireBaseManager::LogEvent("Show_Gemchest");
    }
}

// The gems are rolled only once the reward is granted. The reference is tested first because the
// house may have gone while the video played.
void HomePet::OnClickWatchAdTreasureGem() {
    if (!Click(canClick)) return;
    GrantAfterVideo(
        [self = Ref(this)] {
            if (self) self->StartTask(self->OpenTreasure(TreasureGems(Random::Range(0, kWholePercent))));
        },
        "AdsReward_Gemchest");
}

Task<> HomePet::OpenTreasure(int gems) {
    if (treasureSke) {
        treasureSke->SetAnimation(kChestTrack, "open", false);
        treasureSke->AddAnimation(kChestTrack, "end", true);
    }
    Ref<HomePet> self = this;
    PanelManager::GetPanel<RewardItemPanel>([self, gems](RewardItemPanel& panel) {
        panel.SetUp(PetController::Instance->GEMSPRITE(), "Gem", gems);
        // The gems are paid when the reward panel hides, not when it opens. They are sent even if
        // the house has gone by then; only the start point and the button depend on it.
        panel.hidePanel.Add([self, gems] {
            FlyGems(kGemIcons, self ? &self->Object() : nullptr, gems, kRewardSound);
            if (self) self->treasureBtn->SetActive(false);
        });
    });
    co_return;
}

void HomePet::OnClickWatchAdSpecialPresent() {
    if (!Click(canClick)) return;
    GrantAfterVideo(
        [self = Ref(this)] {
            if (!self) return;
            // Clicks stay blocked from here until the wheel panel hides, so no other gift can be
            // started under it.
            self->canClick = false;
            PanelManager::GetPanel<SpinPetPanel>([self](SpinPetPanel& panel) {
                panel.SetUp();
                panel.hidePanel.Add([self] {
                    if (self) self->canClick = true;
                });
            });
            self->presentBtn->SetActive(false);
        },
        "AdsReward_Giftspecial");
}

// The count stands still while a balloon is out. As it was zeroed at the spawn, the full wait runs
// again once that balloon has gone.
void HomePet::UpdateBallon() {
    if (PetController::Instance->hasBallon()) return;
    timCountBallon += Time::DeltaTime();
    if (timCountBallon < static_cast<float>(PrefInfo::GetTimeWaitBallon())) return;
    timCountBallon = 0;
    PetController::Instance->SpawnBallon();
}

}  // namespace slurpkin
