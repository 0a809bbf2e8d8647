/*
 * Turns what the four meters lack, plus a passing bonus, into one anger bar, and makes a full bar
 * anger and an empty one gems. PetController's `ue` event leads to UpdateBar, where the flags pick
 * the phase: settle on the meters, let a bonus rise, hold it and let it fall, or just redraw. The
 * settling tween writes the image directly; the other phases draw through UpdateFillBar, which
 * decides on anger and gems.
 */
#include "pet/needs/EmoBar.h"

#include <algorithm>

#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/FlyReward.h"
#include "core/wallet/RewardEffect.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "pet/needs/CoolDownPanel.h"
#include "pet/needs/EmoUpdate.h"
#include "pet/needs/NeedDrain.h"
#include "pet/needs/PetController.h"
#include "platform/Clock.h"

namespace slurpkin {
namespace {

constexpr float kSettleSeconds = 1.5f;
constexpr float kRiseSeconds = 3;
constexpr float kHoldSeconds = 4;
constexpr float kFallSeconds = 2;
constexpr float kCalmNeed = 10;
constexpr int kGemIcons = 15;
constexpr int kEmptyBarGems = 25;

// The bonus is saved in points and used as a share of the bar: 20 becomes 0.2.
float SavedBonus() {
    return PrefInfo::GetBonusAngry() / kFullNeed;
}

}  // namespace

SLURPKIN_COMPONENT(EmoBar);

void EmoBar::Describe(Schema<EmoBar>& schema) {
    schema.Field("fillBar", &EmoBar::fillBar);
    schema.Field("emos", &EmoBar::emos);
}

void EmoBar::Start() {
    if (PetController::Instance) PetController::Instance->ue.Add(this, [this] { UpdateBar(); });
}

void EmoBar::OnDestroy() {
    if (PetController::Instance) PetController::Instance->ue.Remove(this);
}

// A need of 60 lacks 0.4 of its meter and so fills 0.4 * 0.25 = 0.1 of the bar.
float EmoBar::NeedsFill(const std::array<float, 4>& needs) {
    float fill = 0;
    for (const float need : needs) fill += (kFullNeed - need) / kFullNeed * kNeedShare;
    return fill;
}

void EmoBar::EndAnger() {
    for (int need = 0; need < PetController::kNeeds; ++need) {
        // Four needs at 10 fill 4 * 0.9 * 0.25 = 0.9, so without a bonus the bar stays below the
        // mark that starts the anger again.
        if (PrefInfo::EmoBuilding(need) < kCalmNeed) PrefInfo::SetEmoBuilding(need, kCalmNeed);
    }
    PrefInfo::SetBonusAngry(0);
    PrefInfo::SetPetisAngry(false);
    PrefInfo::ClearAngryTime();
}

float EmoBar::MetersFill() const {
    float fill = 0;
    for (const Ref<EmoUpdate>& meter : emos) fill += (1 - meter->GetCurrentFill()) * kNeedShare;
    return fill;
}

void EmoBar::SetBar() {
    // With isAngry set and the rest clear, the next UpdateBar settles the bar before it looks at a
    // bonus.
    isUpdating = isToNormal = isReduce = false;
    isAngry = true;
    currentAngry = SavedBonus();
    std::array<float, 4> needs{};
    for (int need = 0; need < PetController::kNeeds; ++need) needs[need] = PrefInfo::EmoBuilding(need);
    fillBar->fillAmount = PrefInfo::isPetAngry() ? 1 : std::min(1.0f, currentAngry + NeedsFill(needs));
}

void EmoBar::OnEnable() {
    isUpdating = isToNormal = isReduce = false;
    isAngry = true;
    if (PrefInfo::isPetAngry() && PrefInfo::hasAngryTime()) {
        if ((PrefInfo::GetAngryTime() - Now()).TotalSeconds() <= 0) {
            EndAnger();
            UpdateBar();
            return;
        }
        ShowAngryPanel();
    } else if (fillBar->fillAmount >= 1) {
        ShowAngryPanel();
    }
}

void EmoBar::UpdateBar() {
    if (!Object().ActiveInHierarchy()) return;
    if (PrefInfo::isPetAngry()) {
        isUpdating = isToNormal = isReduce = false;
        isAngry = true;
        return;
    }
    // A running phase owns the bar until its OnComplete clears the flag. A bonus saved meanwhile
    // is found by a later call.
    if (isUpdating || isReduce) return;
    if (isAngry) {
        if (!isToNormal) ToCurrent();
        return;
    }
    const float bonus = SavedBonus();
    // A first bonus of 0.2 rises for 3 s; the next call finds it equal to currentAngry and goes on
    // to the hold.
    if (bonus > currentAngry) {
        isUpdating = true;
        source.Cancel();
        Tweens::Cancel(fillBar->Object());
        Tweens::Value(fillBar->Object(), currentAngry, bonus, kRiseSeconds, [this](float v) {
            UpdateFillBar(v);
        }).OnComplete([this, bonus] {
            currentAngry = bonus;
            UpdateFillBar(bonus);
            isUpdating = false;
        });
        return;
    }
    if (currentAngry > 0) StartTask(StartDelay(source.Restart()));
    UpdateFillBar(currentAngry);
}

void EmoBar::ToCurrent() {
    isToNormal = true;
    currentAngry = SavedBonus();
    // Measured once; a meter that moves during the settling is caught up by a later UpdateBar.
    const float target = MetersFill();
    Tweens::Value(fillBar->Object(), fillBar->fillAmount, target, kSettleSeconds, [this](float v) {
        fillBar->fillAmount = v;
    }).OnComplete([this, target] {
        isAngry = isToNormal = false;
        fillBar->fillAmount = target;
    });
}

Task<> EmoBar::StartDelay(CancellationToken token) {
    if (isReduce) co_return;
    isReduce = true;
    // Spent as the hold begins, so taps saved from here on count as a new bonus, which can rise
    // after the fall.
    PrefInfo::SetBonusAngry(0);
    co_await Delay(kHoldSeconds, token);
    Tweens::Cancel(fillBar->Object());
    Tweens::Value(fillBar->Object(), currentAngry, 0, kFallSeconds, [this](float v) {
        UpdateFillBar(v);
    }).OnComplete([this] {
        currentAngry = 0;
        UpdateFillBar(0);
        isReduce = false;
    });
}

void EmoBar::UpdateFillBar(float angryBonus) {
    const float total = angryBonus + MetersFill();
    fillBar->fillAmount = std::min(1.0f, total);
    if (fillBar->fillAmount <= 0) OnRewardGem();
    // Tests the sum before clamping: meters at 0.9 and a bonus of 0.2 give 1.1, drawn as 1.
    if (total >= 1) {
        PrefInfo::SetPetisAngry(true);
        ShowAngryPanel();
    }
}

void EmoBar::ShowAngryPanel() {
    Tweens::Cancel(fillBar->Object());
    // The panel opens frames later; until then the meters keep asking.
    if (CoolDownPanel::Instance || panelRequested) return;
    panelRequested = true;
    PanelManager::GetPanel<CoolDownPanel>([self = Ref(this)](CoolDownPanel& panel) {
        // The bar may be gone when the panel comes; the panel is set up either way.
        if (self) self->panelRequested = false;
        panel.SetUp();
    });
}

void EmoBar::OnRewardGem() {
    if (!PrefInfo::canReceiveGem()) return;
    // An empty bar asks again on later redraws, so each gift must be counted. PetController::Init
    // clears the count on a new date.
    PrefInfo::SetReceiveSpecialGem(PrefInfo::GetReceiveSpecialGem() + 1);
    FlyGems(kGemIcons, &Object(), kEmptyBarGems, kCoinSound);
}

}  // namespace slurpkin
