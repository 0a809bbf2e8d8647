/*
 * Shows the pause offer as either ready or counting down. SetUp picks the state from
 * RemoveInterPanel's saved end time and listens to onNewTime, so that a pause bought while the
 * button is enabled starts the countdown through SetTime. Update then redraws the time each frame
 * until SetTimeText finds it used up and switches to SetReady.
 */
#include "ads/panels/RemoveInterBtn.h"

#include "ads/panels/RemoveInterPanel.h"
#include "core/dialogs/MessagePanel.h"
#include "core/kit/Click.h"
#include "core/kit/TimeText.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"

namespace slurpkin {
namespace {

constexpr float kWakeUpSeconds = 1;

}  // namespace

SLURPKIN_COMPONENT(RemoveInterBtn);

void RemoveInterBtn::Describe(Schema<RemoveInterBtn>& schema) {
    schema.Field("btn", &RemoveInterBtn::btn);
    schema.Field("timeRemain", &RemoveInterBtn::timeRemain);
    schema.Field("tickDone", &RemoveInterBtn::tickDone);
    schema.Field("progressImg", &RemoveInterBtn::progressImg);
    schema.Action("OnClick", &RemoveInterBtn::OnClick);
}

void RemoveInterBtn::SetUp() {
    canClick = PrefInfo::IsUsingAd() && PrefInfo::IsRemoteRemoveInter();
    if (!canClick) {
        Object().SetActive(false);
        return;
    }
    // SetUp is public and may run again without OnDisable, so the old listener goes before a new
    // one is added.
    Clear();
    RemoveInterPanel::onNewTime.Add(this, [this](DateTime time) { SetTime(time); });
    RemoveInterPanel::IsTemporaryDisableInter() ? SetTime(RemoveInterPanel::GetTimeLimit()) : SetReady();
}

void RemoveInterBtn::Clear() const {
    RemoveInterPanel::onNewTime.Remove(this);
}

void RemoveInterBtn::SetTime(DateTime time) {
    timeLimit = time;
    isReady = false;
    tickDone->SetActive(true);
    SetProgress();
    SetTimeText();
}

void RemoveInterBtn::SetReady() {
    isReady = true;
    tickDone->SetActive(false);
    SetProgress();
    timeRemain->SetText("00:00");
}

void RemoveInterBtn::Update() {
    if (!isReady) SetTimeText();
}

void RemoveInterBtn::SetTimeText() {
    const TimeSpan left = timeLimit - Now();
    // At zero or below, SetReady sets isReady, which ends the polling in Update.
    left > TimeSpan() ? timeRemain->SetText(TotalMinutesSeconds(left)) : SetReady();
}

void RemoveInterBtn::SetProgress() const {
    progressImg->fillAmount = RemoveInterPanel::LongOfferProgress();
}

void RemoveInterBtn::OnClick() {
    if (!Click(canClick)) return;
    if (!isReady) {
        MessagePanel::Tell("Remove ads still available!!!");
        return;
    }
    // The button may be gone when the panel arrives, so the callback holds a Ref and tests it.
    PanelManager::GetPanel<RemoveInterPanel>([self = Ref(this)](RemoveInterPanel& panel) {
        panel.SetUp();
        // Videos watched in the panel change the saved count, so the bar is redrawn as the panel
        // hides.
        if (self) panel.hidePanel.Add(self.Get(), [self] { self->SetProgress(); });
    });
}

void RemoveInterBtn::OnApplicationPause(bool paused) {
    // Blocks clicks both on leaving and on coming back; WakeUp allows them again one second after
    // the return.
    canClick = false;
    if (!paused) StartRoutine(WakeUp());
}

Task<> RemoveInterBtn::WakeUp() {
    co_await Delay(kWakeUpSeconds);
    canClick = true;
    if (!PrefInfo::IsUsingAd()) Object().SetActive(false);
}

}  // namespace slurpkin
