/*
 * Grants pauses and keeps their whole state in two saved keys, the end of the pause and the count
 * of videos toward the long one. Static methods work on these keys, so the ad rules and the button
 * can ask, and a reward can pay, without an open panel. Both rewards end in AddTime, which saves
 * the new end, tells the player and raises onNewTime.
 */
#include "ads/panels/RemoveInterPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "core/dialogs/MessagePanel.h"
#include "core/kit/Click.h"
#include "core/services/GrantAfterVideo.h"
#include "core/services/NumberText.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace slurpkin {
namespace {

/// The short and the long pause, for the remote text "2,6" or for one that is missing or makes no sense.
constexpr std::pair<int, int> kDefaultMinutes{2, 6};

/// The short and the long pause, from a text such as "2,6".
std::optional<std::pair<int, int>> ReadMinutes(std::string_view text) {
    const auto minutes = ParseIntList(text);
    // Numbers after the second are ignored, so "2,6,9" still offers 2 and 6, while "2" or "0,6"
    // falls back to the default.
    if (!minutes || minutes->size() < 2 || minutes->at(0) <= 0 || minutes->at(1) <= 0) return std::nullopt;
    return std::pair(minutes->at(0), minutes->at(1));
}

/// A remote text that makes no sense gives way to the default, so that the offer still opens.
std::pair<int, int> OfferedMinutes() {
    return ReadMinutes(Prefs::GetString("Time_RemoveInter")).value_or(kDefaultMinutes);
}

}  // namespace

SLURPKIN_COMPONENT(RemoveInterPanel);

void RemoveInterPanel::Describe(Schema<RemoveInterPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("text1", &RemoveInterPanel::text1);
    schema.Field("text2", &RemoveInterPanel::text2);
    schema.Field("progAds", &RemoveInterPanel::progAds);
    schema.Action("SetUp", &RemoveInterPanel::SetUp);
    schema.Action("OnClickWatchAd1", &RemoveInterPanel::OnClickWatchAd1);
    schema.Action("OnClickWatchAd2", &RemoveInterPanel::OnClickWatchAd2);
    schema.Action("OnClickClose", &RemoveInterPanel::OnClickClose);
}

bool RemoveInterPanel::IsTemporaryDisableInter() {
    const std::optional<DateTime> until = Prefs::GetDate(playerPrebStr);
    // An end equal to now still counts as running. A saved text that is no date is deleted like
    // one that has passed.
    if (until && *until >= Now()) return true;
    Prefs::DeleteKey(playerPrebStr);
    return false;
}

DateTime RemoveInterPanel::GetTimeLimit() {
    return Prefs::GetDate(playerPrebStr, Now());
}

float RemoveInterPanel::LongOfferProgress() {
    return static_cast<float>(Prefs::GetInt(saveAdWatched)) / requireMultiAd;
}

void RemoveInterPanel::AddTime(int minuteAdd) {
    // With 4 minutes left, 6 more end the pause in 10, and the message names those 10. An end
    // already past is replaced by now, so it takes nothing from the new minutes.
    const DateTime until = std::max(GetTimeLimit(), Now()).AddMinutes(minuteAdd);
    Prefs::SetDate(playerPrebStr, until);
    ShowMess((until - Now()).TotalMinutes());
    onNewTime(until);
}

void RemoveInterPanel::ShowMess(double time) {
    MessagePanel::Tell(fmt::format("Interstitial Ads will not show in {} minutes!", std::llround(time)));
}

void RemoveInterPanel::SetUp() {
    std::tie(bonusMin1, bonusMin2) = OfferedMinutes();
    canClick = true;
    text1->SetText(
        fmt::format("Watch 1 videos to remove all <color=red>Interstitial ads</color> for next {} ", bonusMin1));
    text2->SetText(fmt::format("Watch {} videos to remove all <color=red>Interstitial ads</color> for next {} minutes",
                               requireMultiAd, bonusMin2));
    progAds->fillAmount = LongOfferProgress();
    Show();
}

void RemoveInterPanel::OnClickWatchAd1() const {
    // The minutes are copied, so the reward pays what was offered even after the panel is gone.
    if (Click(canClick)) GrantAfterVideo([minutes = bonusMin1] { OnReward1(minutes); });
}

void RemoveInterPanel::OnClickWatchAd2() const {
    if (Click(canClick)) GrantAfterVideo([minutes = bonusMin2] { OnReward2(minutes); });
}

void RemoveInterPanel::OnClickClose() {
    if (ClickOnce(canClick)) Close();
}

void RemoveInterPanel::OnReward1(int minutes) {
    if (Instance && std::exchange(Instance->canClick, false)) Instance->Close();
    AddTime(minutes);
}

void RemoveInterPanel::OnReward2(int minutes) {
    // The cap bounds a saved count that is too high: 10 becomes 4, which still pays once.
    const int timeCount = std::min(Prefs::GetInt(saveAdWatched), requireMultiAd) + 1;
    Prefs::SetInt(saveAdWatched, timeCount);
    if (Instance) Instance->progAds->fillAmount = LongOfferProgress();
    if (timeCount < requireMultiAd) return;
    // Reset before the reward, since onNewTime makes the button read the count again, and it then
    // draws an empty bar.
    Prefs::SetInt(saveAdWatched, 0);
    OnReward1(minutes);
}

}  // namespace slurpkin
