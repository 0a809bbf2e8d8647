/*
 * Shows a lost level and leads out of it. SetUp fills the labels of either the main or a side mode
 * and opens the panel. A plain retry goes through the lives check in TryRetry, while a life from a
 * video or a purchase goes to RetryNoHeart after a short delay and skips that check. The other
 * ways out close the panel first and then hand over to the GameController.
 */
#include "core/levels/ResultPanelFail.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/kit/Click.h"
#include "core/kit/MyDebug.h"
#include "core/levels/LevelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/GrantAfterVideo.h"
#include "core/session/Controller.h"
#include "core/session/GameController.h"
#include "core/wallet/HeartManager.h"
#include "core/wallet/HeartPanel.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "pet/home/Home.h"

namespace slurpkin {
namespace {

/// Lets the life fly in before the level starts over.
constexpr float kRetryAfterSeconds = 0.6f;

std::string LevelLabel(const std::string& number) {
    return Localization::Get("/Common/LevelText") + " " + number;
}

// Level 7 becomes 007; a number of more than three digits is not cut.
std::string Padded(int level) {
    return fmt::format("{:03}", level);
}

}  // namespace

SLURPKIN_COMPONENT(ResultPanelFail);

void ResultPanelFail::Describe(Schema<ResultPanelFail>& schema) {
    schema.Base<Panel>();
    schema.Field("levelText", &ResultPanelFail::levelText);
    schema.Field("challengeLevelText", &ResultPanelFail::challengeLevelText);
    schema.Field("modeLevelText", &ResultPanelFail::modeLevelText);
    schema.Field("levelText2", &ResultPanelFail::levelText2);
    schema.Field("sideModeObj", &ResultPanelFail::sideModeObj);
    schema.Field("mainModeObj", &ResultPanelFail::mainModeObj);
    schema.Action("Retry", &ResultPanelFail::Retry);
    schema.Action("WatchAd", &ResultPanelFail::WatchAd);
    schema.Action("OnBuyHeart", &ResultPanelFail::OnBuyHeart);
    schema.Action("FreeGift", &ResultPanelFail::FreeGift);
    schema.Action("PlayNormalMode", &ResultPanelFail::PlayNormalMode);
    schema.Action("Home", &ResultPanelFail::Home);
}

void ResultPanelFail::SetUp(int level) {
    // Arms the one press that Retry lets through per opening.
    canClick = true;
    const GameController& game = *GameController::Instance;
    const bool sideMode = game.currentMode != GameMode::Mode0;
    sideModeObj->SetActive(sideMode);
    mainModeObj->SetActive(!sideMode);
    if (sideMode) {
        levelText->SetText(LevelLabel(Padded(level)));
        challengeLevelText->SetText(LevelLabel(std::to_string(level)));
        const auto index = static_cast<size_t>(game.currentMode);
        // A mode beyond the list of names is logged and leaves the label as it was, instead of
        // reading past the end.
        if (index < Controller::Instance->MODE_NAMES.size()) {
            modeLevelText->SetText(Controller::Instance->MODE_NAMES[index]);
        } else {
            MyDebug::LogError("No name for mode " + std::to_string(index));
        }
    } else {
        // The main mode takes its number from the session and not from the argument.
        levelText->SetText(LevelLabel(Padded(game.currentLevel)));
    }
    Active();
}

void ResultPanelFail::OnBack() {
    // Going back counts as a press of the retry button, but only with a life left, so it does not
    // bring up the lives dialog.
    if (PrefInfo::GetHeart() > 0) Retry();
}

void ResultPanelFail::Retry() {
    if (!ClickOnce(canClick)) return;
    TryRetry();
}

void ResultPanelFail::UpdateButton() {
    // Passes by the one-press guard, since no press of the retry button led here, but still checks
    // for a life.
    TryRetry();
}

void ResultPanelFail::TryRetry() {
    if (HeartPanel::OpenIfOutOfLives()) {
        // Nothing was retried, so the button has to work again after the lives dialog.
        canClick = true;
        return;
    }
    RetryNoHeart();
}

void ResultPanelFail::RetryNoHeart() {
    Close();
    GameController::Instance->Retry();
}

void ResultPanelFail::RetryNoHeartSoon() {
    Invoke(kRetryAfterSeconds, [this] { RetryNoHeart(); });
}

void ResultPanelFail::WatchAd() {
    PlaySound(SFX::clickSFX);
    // The panel may be gone when the video ends, so it is held by a Ref and tested. The life is
    // granted either way; only the retry depends on the panel.
    GrantAfterVideo([self = Ref(this)] {
        HeartManager::Instance->AddHeart(1);
        if (self) self->RetryNoHeartSoon();
    });
}

void ResultPanelFail::OnBuyHeart() {
    RetryNoHeartSoon();
}

void ResultPanelFail::FreeGift() {
    PlaySound(SFX::clickSFX);
    // The skip is earned by the video and happens even if the panel no longer exists.
    GrantAfterVideo([self = Ref(this)] {
        if (self) self->Close();
        GameController::Instance->QuickSkip();
    });
}

void ResultPanelFail::PlayNormalMode() {
    PlaySound(SFX::clickSFX);
    Close();
    GameController::Instance->SetUp(LevelManager::ReachedLevel(), GameMode::Mode0);
}

// Inside this class the name Home means this method, so the home screen's class has to be written
// with its namespace.
void ResultPanelFail::Home() {
    PlaySound(SFX::clickSFX);
    Close();
    GameController::Instance->Close();
    // Leaving the level shows nothing by itself; the home is where every screen returns.
    if (const auto& home = slurpkin::Home::Instance) {
        home->SetUp();
        home->Show();
    }
}

}  // namespace slurpkin
