#include "daily/wheels/older/SpinPanelOld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/kit/Click.h"
#include "core/kit/MyDebug.h"
#include "core/kit/Navigation.h"
#include "core/kit/TimeText.h"
#include "core/services/GrantAfterVideo.h"
#include "core/wallet/CoinManager.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/Random.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"

namespace slurpkin {
namespace {

constexpr std::string_view kLastSpinKey = "LastSpin";
constexpr int kFewestTurns = 6;
constexpr int kMostTurns = 7;
/// The wheel's time runs this much faster than the clock, and its ticks' time this much slower.
constexpr float kUnitsPerSecond = 2.5f;
/// The ticks come closer by this much each until the last unit of time, and then part by the slowing step.
constexpr float kTickQuicken = 0.01f;
constexpr float kTickSlowing = 0.1f;
/// After the prize, the wheel stays shut this long, so that a tap meant for the wheel does not buy a video.
constexpr float kSettleSeconds = 1;
constexpr float kCountdownSeconds = 1;

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// The day of the last free spin; a spin never made is on the first day of all.
DateTime LastFreeSpinDay() {
    return Prefs::GetDate(kLastSpinKey, DateTime(1, 1, 1)).Date();
}

bool UsedFreeSpinToday() {
    return LastFreeSpinDay() == Now().Date();
}

}  // namespace

SLURPKIN_COMPONENT(SpinPanelOld);

void SpinPanelOld::Describe(Schema<SpinPanelOld>& schema) {
    schema.Base<Panel>();
    schema.Field("onCountdownText", &SpinPanelOld::onCountdownText);
    schema.Field("freeSpin", &SpinPanelOld::freeSpin);
    schema.Field("adsSpin", &SpinPanelOld::adsSpin);
    schema.Field("maskBtn1", &SpinPanelOld::maskBtn1);
    schema.Field("maskBtn2", &SpinPanelOld::maskBtn2);
    schema.Field("spinObj", &SpinPanelOld::spinObj);
    schema.Field("rewardList", &SpinPanelOld::rewardList);
    schema.Field("coinTextList", &SpinPanelOld::coinTextList);
    schema.Action("SetUp", &SpinPanelOld::SetUp);
    schema.Action("OnClickFreeSpin", &SpinPanelOld::OnClickFreeSpin);
    schema.Action("OnClickAdsSpin", &SpinPanelOld::OnClickAdsSpin);
    schema.Action("OnclickShopCoin", &SpinPanelOld::OnclickShopCoin);
}

std::vector<int> SpinPanelOld::DrawList(const std::vector<WeightedValue>& weights) {
    std::vector<int> list;
    for (const WeightedValue& weighted : weights)
        list.insert(list.end(), static_cast<size_t>(std::ceil(weighted.Weight)), weighted.Value);
    return list;
}

int SpinPanelOld::IndexOfPrize(const std::vector<WeightedValue>& weights, int prize) {
    const auto found = std::ranges::find(weights, prize, &WeightedValue::Value);
    return found == weights.end() ? -1 : static_cast<int>(found - weights.begin());
}

float SpinPanelOld::RestAngle(int turns, int index, float anglePerItem) {
    return -(static_cast<float>(turns) * kTurn + anglePerItem * static_cast<float>(index));
}

void SpinPanelOld::Check() const {
    if (rewardList.size() != PricesWithWeights.size() || coinTextList.size() != PricesWithWeights.size())
        throw DataError("the gem wheel has a reward and a label for each of its six prizes");
}

void SpinPanelOld::Start() {
    drawList = DrawList(PricesWithWeights);
    for (size_t i = 0; i < coinTextList.size(); ++i) coinTextList[i]->SetText("x" + std::to_string(rewardList.at(i)));
}

// Opening

void SpinPanelOld::SetUp() {
    anglePerItem = kTurn / static_cast<float>(PricesWithWeights.size());
    spinning = false;
    maskBtn1->SetActive(false);
    maskBtn2->SetActive(false);
    adsSpin->interactable = true;
    Show();
    if (UsedFreeSpinToday()) {
        maskBtn1->SetActive(true);
        ShowUsedFreeSpin();
    } else {
        OfferFreeSpin();
    }
}

void SpinPanelOld::OfferFreeSpin() {
    maskBtn1->SetActive(false);
    freeSpin->Object().SetActive(true);
    freeSpin->interactable = true;
    adsSpin->Object().SetActive(false);
    onCountdownText->Object().SetActive(false);
}

void SpinPanelOld::ShowUsedFreeSpin() {
    freeSpin->Object().SetActive(false);
    adsSpin->Object().SetActive(true);
    StartCountdown();
}

// The countdown to tomorrow's free spin

void SpinPanelOld::StartCountdown() {
    onCountdownText->Object().SetActive(true);
    countdownRoutine.Stop();
    countdownRoutine = StartRoutine(Countdown());
}

Task<> SpinPanelOld::Countdown() {
    const DateTime nextDay = Now().Date().AddDays(1);
    for (;;) {
        const TimeSpan countdown = nextDay - Now();
        // Past midnight the text reads "00:00:00".
        onCountdownText->SetText(HoursMinutesSeconds(countdown));
        if (countdown <= TimeSpan{}) break;
        co_await Delay(kCountdownSeconds);
    }
    // A new day has a free spin of its own, also for a wheel left open over midnight; a video spin that is still
    // turning finishes first.
    co_await WaitUntil([this] { return !spinning; });
    if (!UsedFreeSpinToday()) OfferFreeSpin();
}

// Spinning

void SpinPanelOld::OnClickFreeSpin() {
    Spin(true);
}

void SpinPanelOld::OnClickAdsSpin() {
    if (spinning) return;
    const Ref<SpinPanelOld> self = this;
    GrantAfterVideo([self] {
        if (self) self->Spin(false);
    });
}

void SpinPanelOld::Spin(bool free) {
    if (spinning || drawList.empty()) return;
    PlaySound(SFX::clickSFX);
    spinning = true;
    maskBtn1->SetActive(true);
    maskBtn2->SetActive(true);
    freeSpin->interactable = false;
    adsSpin->interactable = false;

    const int turns = Random::Range(kFewestTurns, kMostTurns + 1);
    const int prize = Random::Pick(drawList);
    const int index = IndexOfPrize(PricesWithWeights, prize);
    coinReward = rewardList.at(static_cast<size_t>(index));
    float from = std::fmod(spinObj->LocalRotation(), kTurn);
    if (from < 0) from += kTurn;
    const float to = RestAngle(turns, index, anglePerItem);
    MyDebug::LogFormat("Will spin {0} times before ending at {1} with an angle of {2}", turns, prize, to);
    MyDebug::LogFormat("The odds for this were {0:.2f} % !", PricesWithWeights[static_cast<size_t>(index)].Weight);

    StartRoutine(Turn(from, to, turns, prize, free));
    StartRoutine(Tick());
}

Task<> SpinPanelOld::Turn(float from, float to, int turns, int prize, bool free) {
    const float length = SpinDuration * static_cast<float>(turns);
    float units = 0;
    while (units < length) {
        co_await NextFrame();
        units = std::min(length, units + Time::DeltaTime() * kUnitsPerSecond);
        // Twice smoothed: a slow start, a long rush and a long, gentle stop.
        spinObj->SetLocalRotation(Lerp(from, to, SmoothStep(SmoothStep(units / length))));
    }
    PlaySound(SFX::endSpin);
    CoinManager::Instance->AddHint(coinReward);
    if (free) {
        Prefs::SetDate(kLastSpinKey, Now().Date());
        ShowUsedFreeSpin();
    }
    co_await Delay(kSettleSeconds);
    maskBtn2->SetActive(false);
    adsSpin->interactable = true;
    spinning = false;
    MyDebug::Log("Prize: " + std::to_string(prize));
}

Task<> SpinPanelOld::Tick() {
    timer = 0;
    float gap = timeDelay;
    while (timer < SpinDuration) {
        PlaySound(SFX::spin);
        co_await Delay(gap);
        timer += gap / kUnitsPerSecond;
        gap =
            timer < SpinDuration - 1 ? std::max(upSpeed, gap - kTickQuicken) : std::max(downSpeed, gap + kTickSlowing);
    }
}

// Leaving

void SpinPanelOld::Close() {
    // A turning wheel has a prize to pay.
    if (spinning) return;
    PlaySound(SFX::clickSFX);
    ReturnToHome();
    Hide();
}

void SpinPanelOld::OnclickShopCoin() {
    Deactive();
}

}  // namespace slurpkin
