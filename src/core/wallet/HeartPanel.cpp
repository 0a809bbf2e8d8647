/*
 * Shows the lives dialog and pays out a life for a watched video. SetUp picks the view for the
 * current count and subscribes to HeartManager, so GrantHeart only has to add the life and the
 * view follows; Close ends the subscription.
 */
#include "core/wallet/HeartPanel.h"

#include "core/levels/ResultPanelFail.h"
#include "core/services/MasterControl.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/HeartManager.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

constexpr float kCloseAfterSeconds = 0.5f;

}  // namespace

SLURPKIN_COMPONENT(HeartPanel);

void HeartPanel::Describe(Schema<HeartPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("fullObj", &HeartPanel::fullObj);
    schema.Field("normalObj", &HeartPanel::normalObj);
    schema.Field("outOfHeartSFX", &HeartPanel::outOfHeartSFX);
    schema.Action("SetUp", &HeartPanel::SetUp);
    schema.Action("GetHeart", &HeartPanel::GetHeart);
    schema.Action("OnBuyHeart", &HeartPanel::OnBuyHeart);
}

bool HeartPanel::OpenIfOutOfLives() {
    if (HeartManager::Instance->GetHeart() > 0) return false;
    Instance->SetUp();
    Instance->Show();
    return true;
}

void HeartPanel::SetUp() {
    ShowView(HeartManager::Instance->GetHeart());
    if (!HeartManager::Instance->IsFull()) SoundManager::Instance->PlaySFX(outOfHeartSFX);
    // Dropping an earlier subscription first keeps a second SetUp without a Close in between from
    // adding another.
    HeartManager::onUpdate.Remove(this);
    HeartManager::onUpdate.Add(this, [this](int lives) { ShowView(lives); });
}

void HeartPanel::Close() {
    HeartManager::onUpdate.Remove(this);
    Panel::Close();
}

void HeartPanel::GetHeart() {
    MasterControl::Instance->ShowRewardedAd([](bool watched) {
        if (watched) Instance->StartTask(Instance->GrantHeart());
    });
}

void HeartPanel::ShowView(int lives) {
    fullObj->SetActive(lives >= HeartManager::MAX_HEART);
    normalObj->SetActive(lives < HeartManager::MAX_HEART);
}

Task<> HeartPanel::GrantHeart() {
    // The life is added at once, and the delay leaves the new count on view for half a second. The
    // fail panel's button is refreshed last, when the count has already changed.
    HeartManager::Instance->AddHeart(1);
    co_await DelayRealtime(kCloseAfterSeconds);
    Close();
    if (ResultPanelFail::Instance && ResultPanelFail::Instance->Object().ActiveSelf())
        ResultPanelFail::Instance->UpdateButton();
}

}  // namespace slurpkin
