/*
 * Brings the main scene up behind a loading cover and later starts levels through GameController.
 * Awake launches a timed sequence that preloads templates, chooses the first screen, books the
 * login and fades the cover. Side-mode progress is not stored here: it is worked out from the main
 * mode's unlocked count and a table of levels. The ad covers share one real-time timer routine,
 * which calls back but leaves hiding the cover to the caller.
 */
#include "core/session/Controller.h"

#include <algorithm>
#include <utility>

#include "core/kit/Click.h"
#include "core/kit/MyDebug.h"
#include "core/levels/FinishEndlessPanel.h"
#include "core/levels/LevelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/MasterControl.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "core/startup/MenuController.h"
#include "core/wallet/CoinManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Localization.h"
#include "pet/home/Home.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"

namespace slurpkin {
namespace {

constexpr int kFrameRate = 60;
constexpr float kSettleSeconds = 0.5f;
constexpr float kCoverHoldSeconds = 1;
constexpr float kCoverFadeSeconds = 1.2f;
constexpr int kBonusGems = 3;
constexpr int kBonusHints = 1000;
constexpr float kOpenGameVolume = 0.6f;
constexpr float kLevelDelaySeconds = 0.5f;
constexpr float kAdBreakSeconds = 1.5f;
constexpr float kAdOpenSeconds = 0.05f;

/// A row for each side mode. Passing one of these levels of the main mode releases a batch of that mode's levels.
constexpr std::array<std::array<int, 18>, 3> levelChallengeUnlock{{
    {15, 20, 45, 50, 75, 80, 105, 110, 135, 140, 165, 170, 195, 200, 225, 230, 255, 260},
    {25, 30, 55, 60, 85, 90, 115, 120, 145, 150, 175, 180, 205, 210, 235, 240, 265, 270},
    {35, 40, 65, 70, 95, 100, 125, 130, 155, 160, 185, 190, 215, 220, 245, 250, 275, 280},
}};
// Each table entry below the main mode's unlocked count is worth this many side-mode levels.
constexpr int kLevelsPerBatch = 10;

/// The bonus comes with the first start, and then whenever the day of the month has dropped.
void BookLogin() {
    // Read before the next line overwrites it. A last login on the 28th followed by one on the 3rd
    // pays the bonus, from the 3rd to the 28th does not, and a date that cannot be parsed counts
    // as a first start.
    const std::optional<DateTime> lastLogin = DateTime::Parse(PrefInfo::TimeLastDayLogin());
    PrefInfo::SaveTimeLastLogin(Now().ToString());
    if (lastLogin && lastLogin->Day() <= Now().Day()) return;
    CoinManager::Instance->AddGem(kBonusGems);
    CoinManager::Instance->AddHint(kBonusHints);
}

}  // namespace

SLURPKIN_COMPONENT(Controller);

void Controller::Describe(Schema<Controller>& schema) {
    schema.Field("pleaseWaitPanel", &Controller::pleaseWaitPanel);
    schema.Field("AdbreakPanel", &Controller::AdbreakPanel);
    schema.Field("AdOpen", &Controller::AdOpen);
    schema.Field("adBanner", &Controller::adBanner);
    schema.Field("fakeLoading", &Controller::fakeLoading);
    schema.Field("settingSprite", &Controller::settingSprite);
    schema.Field("assetLabel", &Controller::assetLabel);
}

void Controller::Awake() {
    Screen::SetTargetFrameRate(kFrameRate);
    // A second copy still sets the frame rate, but it neither takes over Instance nor runs the
    // start sequence again.
    if (Instance) return;
    Instance = this;
    Localization::SetLanguage("en");
    StartTask(DelaySetUp());
}

Task<> Controller::DelaySetUp() {
    co_await NextFrame();
    PreLoad();
    co_await Delay(kSettleSeconds);
    // Whatever goes wrong here, the cover must still lift.
    Guarded(typeid(*this), [this] { SetUp(); });
    co_await Delay(kCoverHoldSeconds);
    // The grant comes before UpdateText, so that the refresh follows any change to the balances,
    // and both happen while the cover still hides the screen.
    MasterControl::GrantDeveloperBalances();
    CoinManager::Instance->UpdateText();
    // The fade is awaited first, because IsLoading reads the cover's active state and must stay
    // true until it has gone.
    co_await Tweens::Alpha(*fakeLoading, 0, kCoverFadeSeconds).SetEase(Ease::OutQuad).Finished();
    fakeLoading->SetActive(false);
}

void Controller::SetUp() {
    SetUpHome();
    BookLogin();
}

void Controller::SetUpHome() {
    SoundManager::Instance->StopSFX();
    // The menu branch does not start a level, so it relies on this reset; the other branch resets
    // the flag again through GameController.
    GameController::Instance->isLevelDone = false;
    // The menu opens only when the play count is not 1 and the spin-share switch is on. Otherwise
    // level 0 of the main mode is set up, with the home initialised after it.
    if (PrefInfo::GetPlayTimes() != 1 && PrefInfo::isUsingSpinShare()) {
        MenuController::Instance->SetUp();
    } else {
        GameController::Instance->SetUp(0, GameMode::Mode0, false, false);
        MenuController::Instance->InitHome();
    }
}

void Controller::PreLoad() {
    AssetStore& assets = AssetStore::Current();
    for (const std::string& key : assets.Keys(AssetStore::kTemplate)) {
        if (key.starts_with(assetLabel)) assets.File(key, AssetStore::kTemplate);
    }
}

void Controller::OnLanguageChanged() {
    // The index is part of the key: entry 0 takes Common/Mode0 and entry 3 takes Common/Mode3, in
    // step with GameMode.
    for (size_t i = 0; i < MODE_NAMES.size(); ++i) MODE_NAMES[i] = Localization::Get("Common/Mode" + std::to_string(i));
}

bool Controller::IsPointerOverUIObject() {
    return EventSystem::IsPointerOverUI();
}

void Controller::PlayChallenge(int level, GameMode mode, bool delay) {
    MyDebug::LogFormat("LEVEL: {} {}", level, ToString(mode));
    // The last level itself still plays: with a total of 50, level 50 starts and 51 opens the
    // finish panel.
    if (level > GetTotalLevel(mode)) {
        if (Home::Instance && Home::Instance->Object().ActiveInHierarchy()) Home::Instance->Deactive();
        FinishEndlessPanel::Instance->SetUp(Localization::Get("/Common/AvailableNextUpdateText"));
        if (Home::Instance) Home::Instance->isStarted = true;
        return;
    }
    if (Home::Instance) Home::Instance->isStarted = true;
    PrepareLevel(level, mode, delay);
    if (MenuController::Instance->home) MenuController::Instance->home->Hide();
}

// The sound plays at once; `delay` holds back only the level's setup.
void Controller::PrepareLevel(int level, GameMode mode, bool delay) {
    PlaySound(SFX::openGame, kOpenGameVolume);
    StartRoutine(DoSetUpGame(level, mode, delay));
}

Task<> Controller::DoSetUpGame(int level, GameMode mode, bool delay) {
    if (delay) co_await Delay(kLevelDelaySeconds);
    GameController::Instance->SetUp(level, mode, false, true);
}

// No level stands in two rows, so the first hit decides. Level 25 is at index 0 of the second row
// and gives 1 with `isFirst` true; level 20 is at index 1 of the first row and gives 0 with false;
// level 22 gives -1.
int Controller::IsAtUnlockLevel(int currentLevel, bool& isFirst) {
    isFirst = false;
    for (int row = 0; row < std::ssize(levelChallengeUnlock); ++row) {
        const auto& levels = levelChallengeUnlock[row];
        const auto hit = std::ranges::find(levels, currentLevel);
        if (hit == levels.end()) continue;
        isFirst = (hit - levels.begin()) % 2 == 0;
        return row;
    }
    return -1;
}

int Controller::GetMaxLevel(GameMode currentMode) {
    if (currentMode == GameMode::Mode0) return GetTotalLevel(currentMode);
    const int unlocked = PrefInfo::GetTotalUnlockedLevel(GameMode::Mode0);
    // The main mode has no row, so side mode 1 uses row 0. With 46 unlocked, that row counts 15,
    // 20 and 45, which makes three batches, or 30 levels, capped at what the mode has.
    const auto batches = std::ranges::count_if(levelChallengeUnlock[static_cast<int>(currentMode) - 1],
                                               [unlocked](int level) { return level < unlocked; });
    return std::min(static_cast<int>(batches) * kLevelsPerBatch, GetTotalLevel(currentMode));
}

int Controller::GetTotalLevel(GameMode mode) {
    return LevelManager::GetTotalLevel(mode);
}

void Controller::SetUseAdBreak(bool state) {
    // False always disarms; true arms only while the switch allows it.
    isUseAdBreak = state && PrefInfo::useAdbreak();
}

void Controller::ShowAdBreak(std::function<void()> ac) {
    // Disarmed before the check, so one arming is used up even when the cover is already showing.
    isUseAdBreak = false;
    if (AdbreakPanel->ActiveSelf()) return;
    AdbreakPanel->SetActive(true);
    StartTask(CallAfter(Prefs::GetFloat("Remote_TimeAdBreak", kAdBreakSeconds), std::move(ac)));
}

// There is no check for a cover already up, so each call starts its own timer and gets its own
// callback.
void Controller::ShowAdOpen(std::function<void()> ac) {
    AdOpen->SetActive(true);
    StartTask(CallAfter(kAdOpenSeconds, std::move(ac)));
}

// The callback is taken by value so that the coroutine owns it across the wait. An empty one is
// allowed and skipped.
Task<> Controller::CallAfter(float seconds, std::function<void()> ac) {
    // Real time, because ads stop the game's, and a cover that waited for it would never go.
    co_await DelayRealtime(seconds);
    if (ac) ac();
}

}  // namespace slurpkin
