/*
 * Runs the calendar dialog: a grid of day slots for one month, the streak bar with its three
 * presents, and the buttons below. SetUp picks today and fills everything from PrefInfo. Two dates
 * steer the rest: showingMonth is the month on the grid, showingDate the picked day, and they may
 * lie in different months. Actions save to PrefInfo first and then redraw from it, and canClick is
 * the shared gate that the button handlers pass.
 */
#include "daily/calendar/CelendarPanel.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "ads/adapter/IronSouceManager.h"
#include "core/kit/Click.h"
#include "core/kit/EffectManager.h"
#include "core/kit/NarrowScreen.h"
#include "core/kit/Navigation.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/GrantAfterVideo.h"
#include "core/session/GameController.h"
#include "core/wallet/FlyReward.h"
#include "daily/calendar/DaySlot.h"
#include "daily/calendar/EffectTicketController.h"
#include "daily/challenge/DailyChallengeManager.h"
#include "daily/challenge/DailyChallengePanel.h"
#include "daily/challenge/DailyDays.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "play/drink/NewGameUI.h"

namespace slurpkin {
namespace {

constexpr float kNarrowScale = 0.85f;
constexpr float kBarSeconds = 0.3f;
// The saved states of a day. DaySlot.cpp has its own copies, and the two must stay equal.
constexpr int kDone = 1;
constexpr int kMissed = -1;
// Saved as the progress of a day won back; DaySlot::GetColor turns it into its last colour.
constexpr int kDayDone = 4;
constexpr int kVibration = 1;

// The presents' rewards.
constexpr int kFirstIcons = 15;
constexpr int kFirstCoins = 25;
constexpr int kThirdIcons = 25;
constexpr int kThirdCoins = 30;

/// "MARCH" as "March".
std::string Capitalised(std::string_view name) {
    std::string text(name);
    // Starts at 1, so the first letter keeps its case and an empty name passes through unchanged.
    for (size_t i = 1; i < text.size(); ++i) text[i] = static_cast<char>(std::tolower(text[i]));
    return text;
}

}  // namespace

SLURPKIN_COMPONENT(CelendarPanel);

void CelendarPanel::Describe(Schema<CelendarPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("dayText", &CelendarPanel::dayText);
    schema.Field("currentDayText", &CelendarPanel::currentDayText);
    schema.Field("doneStreakText", &CelendarPanel::doneStreakText);
    schema.Field("boxText", &CelendarPanel::boxText);
    schema.Field("fillBar", &CelendarPanel::fillBar);
    schema.Field("pinsImg", &CelendarPanel::pinsImg);
    schema.Field("donePin", &CelendarPanel::donePin);
    schema.Field("unDonePin", &CelendarPanel::unDonePin);
    schema.Field("present1", &CelendarPanel::present1);
    schema.Field("present2", &CelendarPanel::present2);
    schema.Field("present3", &CelendarPanel::present3);
    schema.Field("ps1", &CelendarPanel::ps1);
    schema.Field("psOpen1", &CelendarPanel::psOpen1);
    schema.Field("psClaimed1", &CelendarPanel::psClaimed1);
    schema.Field("ps2", &CelendarPanel::ps2);
    schema.Field("psOpen2", &CelendarPanel::psOpen2);
    schema.Field("psClaimed2", &CelendarPanel::psClaimed2);
    schema.Field("ps3", &CelendarPanel::ps3);
    schema.Field("psOpen3", &CelendarPanel::psOpen3);
    schema.Field("psClaimed3", &CelendarPanel::psClaimed3);
    schema.Field("psBtn1", &CelendarPanel::psBtn1);
    schema.Field("psBtn2", &CelendarPanel::psBtn2);
    schema.Field("psBtn3", &CelendarPanel::psBtn3);
    schema.Field("box1", &CelendarPanel::box1);
    schema.Field("box2", &CelendarPanel::box2);
    schema.Field("box3", &CelendarPanel::box3);
    schema.Field("btnPlay", &CelendarPanel::btnPlay);
    schema.Field("btnReClaim", &CelendarPanel::btnReClaim);
    schema.Field("playBtn", &CelendarPanel::playBtn);
    schema.Field("emptyDays", &CelendarPanel::emptyDays);
    schema.Field("slots", &CelendarPanel::slots);
    schema.Field("currentDay", &CelendarPanel::currentDay);
    schema.Field("panel", &CelendarPanel::panel);
    schema.Field("effectCtrl", &CelendarPanel::effectCtrl);
    schema.Action("NextMonth", &CelendarPanel::NextMonth);
    schema.Action("PreviousMonth", &CelendarPanel::PreviousMonth);
    schema.Action("OnClickPlay", &CelendarPanel::OnClickPlay);
    schema.Action("OnClickHome", &CelendarPanel::OnClickHome);
    schema.Action("OnClickReClaim", &CelendarPanel::OnClickReClaim);
    schema.Action("OnClickPresent", &CelendarPanel::OnClickPresent);
}

std::string CelendarPanel::BoxText(int streak) {
    // By the presents still out of reach: none, one, two or all three.
    static constexpr std::array<std::string_view, 4> kLeft = {"0 boxs unsolved!", "1 boxs unsolved!",
                                                              "2 boxs unsolved!", "3 boxs unsolved!"};
    // A streak of 2 meets the need of 1 but not 3 or 7, so two are left. Whether a present was
    // claimed plays no part. The texts need one entry more than kPresentStreak has.
    const auto left = std::ranges::count_if(kPresentStreak, [&](int need) { return streak < need; });
    return std::string(kLeft[left]);
}

std::string CelendarPanel::MonthName(int month) {
    // The date texts' own English names, the same in every language of the device.
    return Capitalised(DateTime::MonthName(month));
}

std::string CelendarPanel::MonthTitle(DateTime month) {
    return fmt::format("{}, {}", MonthName(month.Month()), month.Year());
}

float CelendarPanel::StreakFill(int streak) {
    // The cast keeps this from being an integer division: 3 gives about 0.43, and from 7 on the
    // bar stays full.
    return std::min(1.0f, static_cast<float>(streak) / kFullStreak);
}

// The result holds references to the panel's own fields, so writing through it changes the panel,
// and it must not outlive the panel. An index other than 0 or 1 gives the third present.
CelendarPanel::Present CelendarPanel::PresentAt(int present) {
    switch (present) {
        case 0:
            return {present1, ps1, psOpen1, psClaimed1, psBtn1, box1};
        case 1:
            return {present2, ps2, psOpen2, psClaimed2, psBtn2, box2};
        default:
            return {present3, ps3, psOpen3, psClaimed3, psBtn3, box3};
    }
}

void CelendarPanel::SetUp(bool /*isStart*/) {
    // Must be set before the grid is filled, because SetCelendarMonth reads it to place the marker
    // and choose the buttons.
    showingDate = Today();
    FitNarrowScreen(*panel, kNarrowScale);
    // The grid needs the first of the month, as it finds each slot's day by adding the slot's
    // index to this date.
    SetCelendarMonth(DateTime(showingDate.Year(), showingDate.Month(), 1));
    SetCurrentProgress();
    // The panel opens without waiting for the sprites; OnClickPlay checks for itself that the data
    // has loaded.
    StartTask(DoWaitToLoadSprite());
    Show();
    canClick = true;
    if (IronSouceManager::Instance) IronSouceManager::Instance->ReLoadCollapBanner();
}

Task<> CelendarPanel::DoWaitToLoadSprite() {
    if (DailyChallengeManager::Instance) co_await DailyChallengeManager::Instance->LoadAllSprite();
}

// The grid

void CelendarPanel::SetCelendarMonth(DateTime date) {
    // The marker stays hidden unless the loop below meets the picked day, so a month without that
    // day shows none.
    currentDay->SetActive(false);
    showingMonth = date;
    dayText->SetText(MonthTitle(date));
    const int blanks = DailyDays::LeadingBlanks(date);
    for (int i = 0; i < static_cast<int>(emptyDays.size()); ++i) emptyDays[i]->SetActive(i < blanks);
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const DateTime day = date.AddDays(i);
        // Slots past the end of the month run into the next one: in a month of 30 days the slot at
        // index 30 would be the 1st, so it is hidden.
        if (day.Month() != date.Month()) {
            slots[i]->Hide();
            continue;
        }
        slots[i]->SetUp(day, showingDate);
        if (day.Date() == showingDate.Date()) SetCurrentDay(i);
    }
    // The buttons go by the picked day even while another month is on the grid.
    SetUpButton(showingDate);
}

void CelendarPanel::SetCurrentDay(int index) {
    GameObject& marker = *currentDay;
    // One marker serves the whole grid and moves between slots. Position and scale are reset after
    // the change of parent so that it sits squarely on its new slot.
    marker.SetParent(&slots[index]->Object());
    marker.SetAnchoredPosition(Vec2{0});
    marker.SetLocalScale(1);
    marker.SetAsLastSibling();
    marker.SetActive(true);
}

void CelendarPanel::DoOnClickDate(DateTime date) {
    showingDate = date.Date();
    // The first slot is the 1st of the month, so the 17th has index 16. The date must belong to
    // the month on the grid, as it does when it comes from a tapped slot.
    SetCurrentDay(date.Day() - 1);
    SetUpButton(date);
}

void CelendarPanel::SetUpButton(DateTime date) {
    // A missed day offers the video in place of Play. A day with another saved state keeps Play
    // enabled, and a day with nothing saved enables it only if it is today.
    if (PrefInfo::HasDayInfo(date)) {
        const bool missed = PrefInfo::GetDayInfo(date) == kMissed;
        btnReClaim->SetActive(missed);
        btnPlay->SetActive(!missed);
        playBtn->interactable = true;
        return;
    }
    btnPlay->SetActive(true);
    btnReClaim->SetActive(false);
    // Play always plays today's challenges, whichever day is picked.
    playBtn->interactable = date.Date() == Today();
}

void CelendarPanel::NextMonth() {
    if (!Click(canClick)) return;
    // showingMonth is the first of a month, so adding months lands on a first again, as the grid
    // needs.
    SetCelendarMonth(showingMonth.AddMonths(1));
}

void CelendarPanel::PreviousMonth() {
    if (!Click(canClick)) return;
    SetCelendarMonth(showingMonth.AddMonths(-1));
}

// The streak

void CelendarPanel::SetCurrentProgress() {
    const DateTime today = Today();
    currentDayText->SetText(fmt::format("{} {}", MonthName(today.Month()), today.Day()));
    const int streak = PrefInfo::GetDoneStreak();
    doneStreakText->SetText(fmt::format("All Time: {}", streak));
    // Set directly here, since the panel is just opening; UpdateStreak is the animated way to the
    // same state.
    fillBar->fillAmount = StreakFill(streak);
    SetStreak(streak);
    SetUpPrize(streak);
}

void CelendarPanel::SetStreak(int streak) {
    // Pins and needed streaks share their indexes, so pinsImg must not hold more than the three
    // entries of kPresentStreak.
    for (int pin = 0; pin < static_cast<int>(pinsImg.size()); ++pin)
        pinsImg[pin]->sprite = streak >= kPresentStreak[pin] ? donePin : unDonePin;
}

void CelendarPanel::SetUpPrize(int streak) {
    for (int present = 0; present < static_cast<int>(kPresentStreak.size()); ++present) {
        const Present parts = PresentAt(present);
        // Locked first for each present, so only one that is reached and not yet claimed ends up
        // clickable and animated.
        parts.button->interactable = false;
        parts.box->SetEnabled(false);
        // The streak is tested before the claim, so a present whose streak is not reached shows as
        // closed even if it was claimed.
        if (streak < kPresentStreak[present]) {
            parts.image->sprite = parts.closed;
        } else if (PrefInfo::IsClaimedDailyReward(present)) {
            parts.image->sprite = parts.claimed;
        } else {
            parts.image->sprite = parts.open;
            parts.button->interactable = true;
            parts.box->SetEnabled(true);
        }
    }
    boxText->SetText(BoxText(streak));
}

void CelendarPanel::UpdateStreak() {
    // Read back from the saved data, so callers must save the new streak before they call this.
    const int streak = PrefInfo::GetDoneStreak();
    const float target = StreakFill(streak);
    // An earlier run of the bar would otherwise write the same fill as the new one. The new run
    // starts from wherever the bar stands: from 2 to 3 it goes from about 0.29 to 0.43.
    Tweens::Cancel(fillBar->Object());
    Tweens::Value(fillBar->Object(), fillBar->fillAmount, target, kBarSeconds, [this](float fill) {
        fillBar->fillAmount = fill;
    }).OnComplete([this, target, streak] {
        fillBar->fillAmount = target;
        // The count of done days would otherwise show the streak from before.
        doneStreakText->SetText(fmt::format("All Time: {}", streak));
        // Pins and presents change only once the bar has arrived, so a present does not open ahead
        // of it.
        SetStreak(streak);
        SetUpPrize(streak);
    });
}

// The buttons

void CelendarPanel::OnClickPlay() {
    // Tested before Click, so a tap that comes before the challenges have loaded ends here and
    // leaves canClick alone.
    if (!DailyChallengeManager::Instance || !DailyChallengeManager::Instance->loadedData) return;
    if (!Click(canClick)) return;
    PanelManager::Open<DailyChallengePanel>();
}

void CelendarPanel::OnClickHome() {
    if (!ClickOnce(canClick)) return;
    Close();
    // With a NewGameUI present, closing is enough and its clicks are turned on again; otherwise
    // the player is taken home.
    if (NewGameUI::Instance) {
        NewGameUI::Instance->SetCanClick(true);
    } else {
        ReturnToHome();
    }
}

void CelendarPanel::OnClickReClaim() {
    if (!Click(canClick)) return;
    // The answer can come long after the tap, when the panel may be gone, so the callback holds a
    // Ref and tests it.
    const Ref<CelendarPanel> self = this;
    GrantAfterVideo(
        [self] {
            if (self) self->DoReClaim();
        },
        "REWARDAD_RECLAIM");
}

void CelendarPanel::DoReClaim() {
    // A second answer for the same day must not count it twice.
    if (PrefInfo::GetDayInfo(showingDate) != kMissed) return;
    // All three values are saved before the redraw: UpdateStreak reads the streak, and SetUpButton
    // reads the day's state to swap the video button for Play.
    PrefInfo::SetDayInfo(showingDate, kDone);
    PrefInfo::SetDoneStreak(PrefInfo::GetDoneStreak() + 1);
    PrefInfo::SetProgressDate(showingDate, kDayDone);
    UpdateStreak();
    SetUpButton(showingDate);
    // The picked day may lie in another month than the one shown since.
    if (showingDate.Month() == showingMonth.Month() && showingDate.Year() == showingMonth.Year())
        slots[showingDate.Day() - 1]->OnClaimed();
}

void CelendarPanel::OnClickPresent(int present) {
    if (!Click(canClick, SFX::rewardSFX)) return;
    DoClickPresent(present);
}

void CelendarPanel::DoClickPresent(int present) {
    // Clicks stay off while the reward plays. The first present turns them on in its coin
    // callback; the other two hand over to effectCtrl with clicks still off.
    canClick = false;
    // Saved before the effects start, so that closing the game during them does not leave the
    // present open to a second claim.
    PrefInfo::SetClaimedDailyReward(present, true);
    const Present parts = PresentAt(present);
    // Puts the present by hand into the state SetUpPrize would give it, without touching the other
    // two.
    parts.button->interactable = false;
    parts.image->sprite = parts.claimed;
    parts.box->SetEnabled(false);

    const Ref<CelendarPanel> self = this;
    switch (present) {
        case 0:
            FlyCoins(kFirstIcons, &Object(), kFirstCoins, kCoinSound, [self] {
                if (self) self->canClick = true;
            });
            break;
        case 1:
            effectCtrl->Show();
            break;
        default:
            // The third present gives both rewards in turn: effectCtrl opens only when the coins
            // call back.
            FlyCoins(kThirdIcons, &Object(), kThirdCoins, kCoinSound, [self] {
                if (self) self->effectCtrl->Show();
            });
            break;
    }
    // These accompany all three presents and start at once, without waiting for the coins.
    GameController::PlayVibration(kVibration);
    if (EffectManager::Instance) EffectManager::Instance->PlayFireWork();
    PlaySound(SFX::firework);
}

}  // namespace slurpkin
