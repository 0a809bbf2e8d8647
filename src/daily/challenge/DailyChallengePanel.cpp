/*
 * Lists today's levels under a countdown to midnight. SetUp fixes the target time, numbers the
 * rows by their place in the list and then enables clicks, while Update rewrites the remaining
 * time. A row's click arrives in OnClickPlay, which starts the level and closes the panel. Play
 * and close share canClick, so one click uses up both.
 */
#include "daily/challenge/DailyChallengePanel.h"

#include "ads/adapter/IronSouceManager.h"
#include "core/kit/Click.h"
#include "core/kit/TimeText.h"
#include "daily/challenge/DailyChallengeManager.h"
#include "daily/challenge/DailyDays.h"
#include "daily/challenge/DailyLevelController.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"

namespace slurpkin {

SLURPKIN_COMPONENT(DailyChallengePanel);

void DailyChallengePanel::Describe(Schema<DailyChallengePanel>& schema) {
    schema.Base<Panel>();
    schema.Field("countTime", &DailyChallengePanel::countTime);
    schema.Field("levels", &DailyChallengePanel::levels);
    schema.Action("OnClickClose", &DailyChallengePanel::OnClickClose);
}

void DailyChallengePanel::SetUp() {
    // At 22:15 on the 5th this is 00:00 on the 6th, and the countdown starts at 1 hour 45 minutes.
    nextDay = DailyDays::NextMidnight(Now());
    WriteCountdown();
    canClick = false;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) levels[i]->SetUp(i);
    canClick = true;
    Show();
    if (IronSouceManager::Instance) IronSouceManager::Instance->ReLoadCollapBanner();
}

void DailyChallengePanel::Update() {
    WriteCountdown();
}

void DailyChallengePanel::WriteCountdown() {
    countTime->SetText(HoursMinutesSeconds(nextDay - Now()));
}

void DailyChallengePanel::OnClickPlay(int level, std::vector<Sprite> sprites) {
    if (!ClickOnce(canClick)) return;
    DailyChallengeManager::Instance->OnClickPlayLevel(level, std::move(sprites));
    Close();
}

void DailyChallengePanel::OnClickClose() {
    if (!ClickOnce(canClick)) return;
    Close();
}

}  // namespace slurpkin
