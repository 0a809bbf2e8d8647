/*
 * Runs a prize wheel from the press of a button to the payment. A spin goes from StartSpin, which
 * shuts out further presses and deals the rewards anew, through the Launch routine, which sets the
 * motion's starting values, to Move, which Update calls until the wheel stops and OnSpinSucceed
 * pays. The prize is not drawn beforehand: it is the reward under the arrow when the speed reaches
 * zero, so chance lies in the shuffle, the hold time and the coasting rate. Between spins Update
 * calls Idle, which counts down to the free spin and moves the lights.
 */
#include "daily/wheels/older/SpinPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/kit/Click.h"
#include "core/kit/EffectManager.h"
#include "core/kit/MixArray.h"
#include "core/kit/MyDebug.h"
#include "core/kit/Navigation.h"
#include "core/kit/TimeText.h"
#include "core/kit/Vibration.h"
#include "core/saved/PrefInfo.h"
#include "core/services/GrantAfterVideo.h"
#include "core/wallet/CoinManager.h"
#include "daily/wheels/older/SpinLane.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"

namespace slurpkin {
namespace {

constexpr float kTurn = 360;
constexpr float kFreeSpinHours = 24;
/// The motion is written per frame of a sixtieth of a second; other frame rates scale it.
constexpr float kFramesPerSecond = 60;
constexpr float kTopSpeed = 13;
constexpr float kStartPush = 0.03f;
// Must stay above 1, since Move divides by x - 1. At 1.1 the curve gives 3 / 0.1 = 30, well over
// the top speed of 13.
constexpr float kFirstX = 1.1f;
constexpr float kCoastFactor = 3;
constexpr float kCreepSpeed = 0.9f;
constexpr float kFewestHoldSeconds = 1;
constexpr float kMostHoldSeconds = 3;
constexpr float kSlowestCoast = 0.85f;
constexpr float kFastestCoast = 1.1f;
/// The pressed button pulses this long before the wheel goes.
constexpr float kLaunchSeconds = 0.35f;
constexpr float kPulseScale = 1.12f;
constexpr float kPulseOutSeconds = 0.12f;
constexpr float kPulseBackSeconds = 0.2f;
constexpr int kRollVibrationMs = 10;
constexpr float kRollVolume = 0.4f;
constexpr float kRollGapSeconds = 0.08f;
constexpr float kWaitTextSeconds = 1;
constexpr float kMarqueeSeconds = 0.5f;

TimeSpan SinceFreeSpin() {
    return Now() - PrefInfo::GetLastSpinTime();
}

bool IsOwnedHero(const RewardData& reward) {
    return reward.currency == Currency::Skin && PrefInfo::IsUnlocked(reward.amount, ItemList::kSkins);
}

}  // namespace

SLURPKIN_COMPONENT(SpinPanel);

void SpinPanel::Describe(Schema<SpinPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("rewardDatas", &SpinPanel::rewardDatas);
    schema.Field("lanes", &SpinPanel::lanes);
    schema.Field("freeSpinBtn", &SpinPanel::freeSpinBtn);
    schema.Field("adSpinBtn", &SpinPanel::adSpinBtn);
    schema.Field("x2RewardBtn", &SpinPanel::x2RewardBtn);
    schema.Field("noThankBtn", &SpinPanel::noThankBtn);
    schema.Field("wheelTransform", &SpinPanel::wheelTransform);
    schema.Field("rollSFX", &SpinPanel::rollSFX);
    schema.Field("winSFX", &SpinPanel::winSFX);
    schema.Field("startSFX", &SpinPanel::startSFX);
    schema.Field("winSFX2", &SpinPanel::winSFX2);
    schema.Field("startSFX2", &SpinPanel::startSFX2);
    schema.Field("timeText", &SpinPanel::timeText);
    schema.Field("coinSprite", &SpinPanel::coinSprite);
    schema.Field("itemList", &SpinPanel::itemList);
    schema.Action("SetUp", &SpinPanel::SetUp);
    schema.Action("Spin", &SpinPanel::Spin);
    schema.Action("AdSpin", &SpinPanel::AdSpin);
    schema.Action("X2Reward", &SpinPanel::X2Reward);
    schema.Action("ChooseNo", &SpinPanel::ChooseNo);
}

void SpinPanel::Check() const {
    // LaneUnderArrow divides by the number of rewards, and its result indexes both vectors, so
    // there must be at least one reward and no more rewards than lanes.
    if (rewardDatas.empty() || rewardDatas.size() > lanes.size())
        throw DataError("the wheel of lanes has a lane for each of its rewards");
    for (const RewardData& reward : rewardDatas) {
        // For a skin, the amount is the hero's index in the catalogue, not a quantity.
        if (reward.currency == Currency::Skin &&
            (reward.amount < 0 || reward.amount >= static_cast<int>(itemList.Get(ItemList::kSkins).size())))
            throw DataError(fmt::format("the wheel of lanes offers hero {}, which its catalogue lacks", reward.amount));
    }
}

int SpinPanel::LaneUnderArrow(float angle, int count) {
    const float lane = kTurn / static_cast<float>(count);
    // The added half lane centres each lane on its own angle. With 8 lanes of 45 degrees, 350
    // becomes 372.5, wraps to 12.5 and gives lane 0; -30 becomes -7.5, then 352.5, and gives lane
    // 7.
    float turned = std::fmod(angle + lane / 2, kTurn);
    // fmod keeps the sign of its first argument, and the wheel turns towards negative angles. A
    // tiny negative remainder plus 360 can round to 360 itself, hence the modulo below.
    if (turned < 0) turned += kTurn;
    // Lane `count` is lane 0 again.
    return static_cast<int>(turned / lane) % count;
}

bool SpinPanel::IsFreeSpinReady() {
    // Counts 24 hours from the stored time, not calendar days: after a free spin at 18:00 the next
    // is ready at 18:00 the following day.
    return SinceFreeSpin() >= TimeSpan::FromHours(kFreeSpinHours);
}

void SpinPanel::Pay(const RewardData& reward) {
    switch (reward.currency) {
        case Currency::Gold:
            CoinManager::Instance->AddCoin(reward.amount);
            break;
        case Currency::Gem:
            CoinManager::Instance->AddGem(reward.amount);
            break;
        case Currency::Hint:
            CoinManager::Instance->AddHint(reward.amount);
            break;
        case Currency::Skin:
            MyDebug::Log("Show panel skin");
            PrefInfo::SetUnlocked(reward.amount, true, ItemList::kSkins);
            break;
    }
}

// Opening

void SpinPanel::SetUp() {
    SetLanes();
    timeText->SetText("");
    isWaitingFreeSpin = !IsFreeSpinReady();
    ShowOnly(isWaitingFreeSpin ? adSpinBtn.Get() : freeSpinBtn.Get());
    if (isWaitingFreeSpin) ShowWait();
    Show();
}

void SpinPanel::SetLanes() {
    MixArray::Shuffle(rewardDatas);
    for (RewardData& reward : rewardDatas) {
        if (!IsOwnedHero(reward)) continue;
        // Overwrites the entry itself, so later shuffles carry the coins along. A hero just won is
        // swapped only at the next call, and its lane shows it until then.
        reward = {.amount = kOwnedHeroCoins, .currency = Currency::Gold, .icon = coinSprite};
    }
    for (size_t i = 0; i < lanes.size(); ++i) {
        if (i < rewardDatas.size()) {
            lanes[i]->SetUp(rewardDatas[i]);
        } else {
            lanes[i]->Object().SetActive(false);
        }
    }
}

void SpinPanel::ShowOnly(Button* button) {
    for (Button* each : {freeSpinBtn.Get(), adSpinBtn.Get(), x2RewardBtn.Get(), noThankBtn.Get()})
        each->Object().SetActive(each == button);
}

// Spinning

void SpinPanel::Spin() {
    StartSpin(*freeSpinBtn, false);
}

void SpinPanel::AdSpin() {
    const Ref<SpinPanel> self = this;
    GrantAfterVideo([self] {
        if (self) self->StartSpin(*self->adSpinBtn, true);
    });
}

void SpinPanel::StartSpin(Button& pressed, bool byVideo) {
    if (!canSpin) return;
    // Shut at the press, before the launch delay. isSpinning turns true only after that delay, so
    // in between Update runs neither Move nor Idle and the lights hold still.
    canSpin = false;
    targetedBlock = -1;
    adSpin = byVideo;
    Tweens::Cancel(pressed.Object());
    pressed.Object().SetLocalScale({1, 1});
    Tweens::Scale(pressed.Object(), kPulseScale, kPulseOutSeconds).SetEase(Ease::OutQuad).OnComplete([&pressed] {
        Tweens::Scale(pressed.Object(), 1, kPulseBackSeconds).SetEase(Ease::OutBack);
    });
    // The layout must then stay as it is until the wheel stops, because OnSpinSucceed looks the
    // prize up by lane number.
    SetLanes();
    StartRoutine(Launch(&pressed));
}

Task<> SpinPanel::Launch(Ref<Button> pressed) {
    co_await Delay(kLaunchSeconds);
    pressed->Object().SetActive(false);
    PlaySound(startSFX);
    PlaySound(startSFX2);
    check2Timer = Random::Range(kFewestHoldSeconds, kMostHoldSeconds);
    rate = Random::Range(kSlowestCoast, kFastestCoast);
    x = kFirstX;
    a = 0;
    startVel = 0;
    check = check2 = check3 = false;
    // Both start at the lane now under the arrow, so FollowArrow sees no change until the wheel
    // has left it.
    lastBlock = currentBlock = LaneUnderArrow(Angle(), static_cast<int>(rewardDatas.size()));
    lanes[currentBlock]->SetSelected(true);
    isSpinning = true;
}

void SpinPanel::Update() {
    const float deltaTime = Time::DeltaTime();
    if (isSpinning) {
        Move(deltaTime);
    } else if (canSpin) {
        Idle(deltaTime);
    }
}

void SpinPanel::Move(float deltaTime) {
    const float frames = deltaTime * kFramesPerSecond;
    if (!check) {
        // Flung: ever harder, up to the top speed.
        a = std::min(kTopSpeed, a + startVel * frames);
        startVel += kStartPush * frames;
        check = a >= kTopSpeed;
    } else if (!check2) {
        check2Timer -= deltaTime;
        check2 = check2Timer <= 0;
    } else if (!check3) {
        // Coasting, slower and slower. The curve starts above the top speed, which the wheel keeps until it meets it.
        x += rate * deltaTime;
        // At a rate of 1 the speed leaves 13 once x passes about 1.23 and falls under 0.9 at about
        // 4.33, so this phase lasts some 3.2 seconds.
        a = std::min(kTopSpeed, kCoastFactor / (x - 1));
        check3 = a < kCreepSpeed;
    } else {
        // Loses 1 per second, so the creep takes just under a second. The clamp keeps the wheel
        // from turning back.
        a = std::max(0.0f, a - deltaTime);
    }
    wheelTransform->SetLocalRotation(Angle() - a * frames);
    // Comes after the turn and before the stop test, so that OnSpinSucceed reads the lane where
    // the wheel rests.
    FollowArrow();
    if (check3 && a <= 0) OnSpinSucceed();
}

float SpinPanel::Angle() const {
    return wheelTransform->LocalRotation();
}

void SpinPanel::FollowArrow() {
    currentBlock = LaneUnderArrow(Angle(), static_cast<int>(rewardDatas.size()));
    if (currentBlock == lastBlock) return;
    if (lastBlock >= 0) lanes[lastBlock]->SetSelected(false);
    lanes[currentBlock]->SetSelected(true);
    lastBlock = currentBlock;
    Vibration::Vibrate(kRollVibrationMs);
    // With 8 lanes at top speed a lane passes in about 3.5 frames, or 0.06 seconds, which is less
    // than the gap, so some lane changes vibrate without a sound.
    if (Time::Now() - lastRollTime >= kRollGapSeconds) {
        lastRollTime = Time::Now();
        PlaySound(rollSFX, kRollVolume);
    }
}

void SpinPanel::OnSpinSucceed() {
    isSpinning = false;
    canSpin = true;
    // The wheel rests at an angle that a turn more or less would show the same; keeping it small keeps it exact.
    wheelTransform->SetLocalRotation(std::fmod(Angle(), kTurn));
    targetedBlock = currentBlock;
    // The lights run on from the prize's lane once it is settled.
    highLightIndex = targetedBlock;
    // A copy, since the next SetLanes shuffles rewardDatas and a doubling must still pay this
    // prize.
    currentResult = rewardDatas[targetedBlock];
    MyDebug::Log("BLOCK: " + std::to_string(targetedBlock));
    MyDebug::Log("REWARD: " + std::string(EnumNames(currentResult.currency)[static_cast<int>(currentResult.currency)]) +
                 " " + std::to_string(currentResult.amount));
    PlaySound(winSFX2);
    PlaySound(winSFX);
    if (!adSpin) {
        // The wait runs from the stop, not from the press; video spins leave the stored time
        // alone.
        PrefInfo::SetLastSpinTime(Now());
        isWaitingFreeSpin = true;
    }
    if (EffectManager::Instance) EffectManager::Instance->PlayFireWork2();
    if (currentResult.currency == Currency::Skin) {
        ShowOnly(adSpinBtn.Get());
    } else {
        x2RewardBtn->Object().SetActive(true);
        noThankBtn->Object().SetActive(true);
    }
    Pay(currentResult);
}

void SpinPanel::X2Reward() {
    const Ref<SpinPanel> self = this;
    // The second payment holds its reward, so it is paid even if the wheel has gone when the video ends.
    GrantAfterVideo([self, reward = currentResult] {
        if (self) {
            self->ShowOnly(self->adSpinBtn.Get());
            self->targetedBlock = -1;
        }
        Pay(reward);
    });
}

void SpinPanel::ChooseNo() {
    // The prize was paid at the stop, so declining takes nothing back; -1 lets Idle move the
    // lights on.
    targetedBlock = -1;
    x2RewardBtn->Object().SetActive(false);
    noThankBtn->Object().SetActive(false);
    adSpinBtn->Object().SetActive(true);
}

// Waiting

void SpinPanel::Idle(float deltaTime) {
    waitTimer += deltaTime;
    if (waitTimer >= kWaitTextSeconds) {
        waitTimer -= kWaitTextSeconds;
        if (isWaitingFreeSpin) ShowWait();
    }
    // The lights run round while nothing is won; the prize's lane stays lit until it is settled.
    if (targetedBlock >= 0) return;
    timer += deltaTime;
    if (timer < kMarqueeSeconds) return;
    // Subtracting instead of zeroing keeps the remainder: at 0.52 the timer goes on from 0.02, so
    // the steps hold their average pace.
    timer -= kMarqueeSeconds;
    lanes[highLightIndex]->SetSelected(false);
    highLightIndex = (highLightIndex + 1) % static_cast<int>(rewardDatas.size());
    lanes[highLightIndex]->SetSelected(true);
}

void SpinPanel::ShowWait() {
    const TimeSpan left = TimeSpan::FromHours(kFreeSpinHours) - SinceFreeSpin();
    // Reached at the same moment that IsFreeSpinReady turns true, as both use 24 hours. Five hours
    // after a free spin, nineteen are left.
    if (left <= TimeSpan{}) {
        timeText->SetText("");
        isWaitingFreeSpin = false;
        // The day is up: the free spin takes the video's place.
        if (adSpinBtn->Object().ActiveSelf()) ShowOnly(freeSpinBtn.Get());
        return;
    }
    timeText->SetText(Localization::Get("/Common/FreeSpinIn", "Free Spin in") + "\n" + HoursMinutesSeconds(left));
}

// Leaving

void SpinPanel::Close() {
    // A turning wheel has a prize to pay.
    if (!canSpin) return;
    PlaySound(SFX::clickSFX);
    ReturnToHome();
    Hide();
}

}  // namespace slurpkin
