/*
 * Draws one day of the calendar grid and reports taps on it. CelendarPanel reuses the slots for
 * each month: SetUp gives a slot its date and redraws it from PrefInfo, Hide removes it where the
 * month is shorter, and OnClick passes the stored date back to the panel.
 */
#include "daily/calendar/DaySlot.h"

#include <fmt/core.h>

#include "core/saved/PrefInfo.h"
#include "daily/calendar/CelendarPanel.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slurpkin {
namespace {

constexpr int kDone = 1;
constexpr int kMissed = -1;

}  // namespace

SLURPKIN_COMPONENT(DaySlot);

void DaySlot::Describe(Schema<DaySlot>& schema) {
    schema.Field("dayText", &DaySlot::dayText);
    schema.Field("bgProgress", &DaySlot::bgProgress);
    schema.Field("missingDay", &DaySlot::missingDay);
    schema.Field("doneDay", &DaySlot::doneDay);
    schema.Field("activeCol", &DaySlot::activeCol);
    schema.Field("deActiveCol", &DaySlot::deActiveCol);
    schema.Field("pro1", &DaySlot::pro1);
    schema.Field("pro2", &DaySlot::pro2);
    schema.Field("pro3", &DaySlot::pro3);
    schema.Field("pro4", &DaySlot::pro4);
    schema.Action("OnClick", &DaySlot::OnClick);
}

void DaySlot::SetUp(DateTime day, DateTime now) {
    time = day;
    dayText->SetText(fmt::format("{:02}", day.Day()));
    // Clears the colour left from the month shown before; greyed days and days neither done nor
    // missed keep this one.
    bgProgress->color = pro1;
    // Days after the last daily login are greyed too: with now on the 12th and that login on the
    // 10th, the 11th and 12th are grey.
    const bool greyed = day.Date() > now.Date() || day.Date() > PrefInfo::GetLastLoginDaily().Date();
    if (greyed) {
        dayText->color = deActiveCol;
        ShowMarks(false, false);
    } else {
        dayText->color = activeCol;
        const int state = PrefInfo::GetDayInfo(day);
        ShowMarks(state == kDone, state == kMissed);
        if (state == kDone || state == kMissed) bgProgress->color = GetColor(PrefInfo::GetProgressDate(day));
    }
    // Needed because an earlier month may have hidden this slot.
    Object().SetActive(true);
}

void DaySlot::ShowMarks(bool done, bool missed) {
    doneDay->SetActive(done);
    missingDay->SetActive(missed);
}

Color DaySlot::GetColor(int progress) const {
    switch (progress) {
        case 0:
            return pro1;
        case 1:
            return pro2;
        case 2:
            return pro3;
        // Takes 3 and above, so the 4 saved for a day won back ends here.
        default:
            return pro4;
    }
}

void DaySlot::OnClaimed() {
    ShowMarks(true, false);
    // The same look SetUp would give after the claim, without redrawing the month.
    bgProgress->color = pro4;
}

void DaySlot::Hide() {
    Object().SetActive(false);
}

void DaySlot::OnClick() {
    if (CelendarPanel::Instance) CelendarPanel::Instance->DoOnClickDate(time);
}

}  // namespace slurpkin
