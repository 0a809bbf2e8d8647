#pragma once

// What the game reads from its save at start and on the home screen, through its own accessors, with the ranges
// that the screens rely on.

#include <climits>
#include <cmath>

#include "FuzzWorld.h"
#include "ads/rules/AdRuleTables.h"
#include "core/saved/PrefInfo.h"
#include "pet/needs/NeedDrain.h"

namespace slurpkin::fuzz {

inline constexpr int kNeeds = 4;
inline constexpr int kLastGiftDay = 6;
inline constexpr int kItemTypes = 7;
inline constexpr int kCalendarDaysAround = 3;

inline bool IsNeed(float value) {
    return value >= 0 && value <= kFullNeed;
}

/// As the pet does when the home is first set up: the drain for the time away.
inline void ComeBackToThePet() {
    if (!PrefInfo::hasLogOutTime()) return;
    const double away = (Now() - PrefInfo::GetLogOutTime()).TotalSeconds();
    for (const int whole : ApplyDrain(away)) Require(whole >= 0 && whole <= kFullNeed, "a need became {}", whole);
    for (int need = 0; need < kNeeds; ++need) {
        Require(IsNeed(PrefInfo::EmoBuilding(need)), "need {} is {}", need, PrefInfo::EmoBuilding(need));
    }
    PrefInfo::SetLogOutTime();
    Require(PrefInfo::GetLogOutTime() == Now(), "the leave time was not kept");
}

inline void ReadWallet() {
    Require(PrefInfo::GetHeart() >= 0, "{} lives", PrefInfo::GetHeart());
    const std::int64_t coins = PrefInfo::GetCoin();
    PrefInfo::AddCoin(INT_MAX);
    Require(PrefInfo::GetCoin() == std::min<std::int64_t>(coins + INT_MAX, INT_MAX), "adding coins overflowed");
    PrefInfo::AddCoin(INT_MIN);
    PrefInfo::AddGem(1);
    PrefInfo::AddPlayTimes();
}

/// The days of the calendar around today, as the calendar panel and the challenge manager read them: a missed day is
/// marked the first time it is looked at.
inline void ReadCalendar() {
    for (int day = -kCalendarDaysAround; day <= kCalendarDaysAround; ++day) {
        const DateTime date = Today().AddDays(day);
        const int state = PrefInfo::GetDayInfo(date);
        Require(PrefInfo::GetDayInfo(date) == state, "the day {} changed on a second look", date.ToShortDateString());
        (void)PrefInfo::GetProgressDate(date);
    }
    (void)PrefInfo::GetDoneStreak();
}

/// The seven-day gift, its day and its claim.
inline void ClaimLoginGift() {
    const auto inRow = [] {
        return PrefInfo::CurrentDailyIndex() >= 0 && PrefInfo::CurrentDailyIndex() <= kLastGiftDay;
    };
    Require(inRow(), "the gift row is at day {}", PrefInfo::CurrentDailyIndex());
    const std::string last = PrefInfo::TimeLastDayLogin();
    Require(last.empty() || DateTime::Parse(last), "the last login \"{}\" is no date", last);
    PrefInfo::SetCurrentDailyGiftIndex();
    Require(inRow(), "a claim moved the gift row to day {}", PrefInfo::CurrentDailyIndex());
}

inline void ReadWheels() {
    Require(DateTime::Parse(PrefInfo::GetNewLastSpinTime()).has_value(), "the last spin \"{}\" is no date",
            PrefInfo::GetNewLastSpinTime());
    const DateTime spun = PrefInfo::GetLastSpinTime();
    Require(PrefInfo::GetLastSpinTime() == spun, "the older wheels' last spin is not kept");
}

inline void ReadTheRest() {
    AdRuleTables tables;
    tables.Load();
    for (int type = 0; type < kItemTypes; ++type) (void)PrefInfo::GetCurID(type);
    for (const GameMode mode : {GameMode::Mode0, GameMode::Mode1, GameMode::Mode2, GameMode::Mode3}) {
        (void)PrefInfo::GetTotalUnlockedLevel(mode);
        (void)PrefInfo::GetLevelStats(1, mode);
    }
    if (PrefInfo::hasAngryTime())
        Require(std::isfinite((PrefInfo::GetAngryTime() - Now()).TotalSeconds()), "the anger has no end");
    (void)PrefInfo::GetLastDieTime();
    (void)PrefInfo::GetIQ();
}

inline void ReadAsTheGameDoes() {
    ComeBackToThePet();
    ReadWallet();
    ReadCalendar();
    ClaimLoginGift();
    ReadWheels();
    ReadTheRest();
}

}  // namespace slurpkin::fuzz
