/*
 * Keeps the count of lives and the countdown to the next one. CatchUp rebuilds both from the saved
 * count and the saved start of the interval; between its runs Update counts the span down second
 * by second, while AddHeart and UseHeart save each change and tell the listeners of the static
 * events.
 */
#include "core/wallet/HeartManager.h"

#include <algorithm>
#include <sstream>

#include "core/kit/MyDebug.h"
#include "core/levels/LevelManager.h"
#include "core/saved/PrefInfo.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "platform/Clock.h"

namespace slurpkin {
namespace {

int ClampLives(double lives) {
    return static_cast<int>(std::clamp<double>(lives, 0, HeartManager::MAX_HEART));
}

}  // namespace

SLURPKIN_COMPONENT(HeartManager);

void HeartManager::Describe(Schema<HeartManager>& schema) {
    schema.Field("UseHeartCounter", &HeartManager::UseHeartCounter);
}

void HeartManager::Awake() {
    Instance = this;
    std::istringstream table{std::string(REFILL_TIMES)};
    int level = 0;
    float minutes = 0;
    // Reads 50, skips the dash, reads 1, then skips the comma. After the last pair the next read
    // fails and ends the loop.
    while ((table >> level).ignore() >> minutes) {
        levels.push_back(level);
        refillRates.push_back(minutes);
        table.ignore();
    }
}

void HeartManager::CatchUp() {
    if (UseHeartCounter == StateDropdown::Off) return;
    CheckRefillTime();
    const DateTime lastTime = PrefInfo::GetLastDieTime();
    // Negative when the clock was set back.
    const double intervals = std::trunc((Now() - lastTime).TotalMinutes() / REFILL_TIME);
    // With 3-minute intervals and 7.5 minutes gone, two lives come back, the saved start moves on
    // by 6 minutes and 1.5 minutes stay on the countdown.
    currentHeart = ClampLives(PrefInfo::GetHeart() + intervals);
    if (intervals > 0) {
        PrefInfo::SetHeart(currentHeart);
        PrefInfo::SetLastDieTime(lastTime.AddMinutes(intervals * REFILL_TIME));
    }
    if (IsFull()) {
        PrefInfo::ClearLastDieTime();
    } else {
        span = lastTime.AddMinutes((intervals + 1) * REFILL_TIME) - Now();
    }
    Announce();
}

void HeartManager::Update() {
    if (IsFull()) return;
    if (timer > 0) {
        timer -= Time::DeltaTime();
        return;
    }
    span -= TimeSpan::FromSeconds(1);
    if (span <= TimeSpan{}) AddHeart(1);
    onUpdateTime(span);
    timer = 1;
}

void HeartManager::AddHeart(int amount) {
    currentHeart = ClampLives(static_cast<double>(currentHeart) + amount);
    PrefInfo::SetHeart(currentHeart);
    if (IsFull()) {
        PrefInfo::ClearLastDieTime();
    } else {
        // A life granted in mid-interval leaves the countdown running; one that came from its end
        // starts the next.
        if (span <= TimeSpan{}) BeginInterval();
        timer = 0;
    }
    Announce();
}

void HeartManager::UseHeart() {
    if (UseHeartCounter == StateDropdown::Off || currentHeart == 0) return;
    // Later losses must not push back a life that is already on its way.
    if (IsFull()) {
        BeginInterval();
        timer = 0;
    }
    PrefInfo::SetHeart(--currentHeart);
    Announce();
}

void HeartManager::CheckRefillTime() {
    const int progress = LevelManager::ReachedLevel() - 1;
    // Takes the first row whose level is not below the progress: 50 gives 1 minute, 51 gives 3.
    // Past 1000 no row matches and the rate stays as it was.
    const auto row = std::ranges::lower_bound(levels, progress);
    if (row != levels.end()) REFILL_TIME = refillRates[row - levels.begin()];
    MyDebug::LogFormat("SET REFILL TIME: {} : {}", progress, REFILL_TIME);
}

void HeartManager::BeginInterval() {
    CheckRefillTime();
    PrefInfo::SetLastDieTime(Now());
    span = TimeSpan::FromMinutes(REFILL_TIME);
}

void HeartManager::Announce() const {
    onUpdate(currentHeart);
    onUpdateTime(span);
}

}  // namespace slurpkin
