/*
 * Runs a level from setup to result. SetUp and SetUpChallenge meet in BeginLevel, which clears the
 * kitchen, resets the level's state and opens the in-level panel. A level then ends through
 * FinishLevel, QuickSkip or GameOver. `isLevelDone` lets just one win or loss through for each
 * setup, and `winning` holds the delayed result so that a new level or the way home can cancel it.
 * Progress goes to PrefInfo, where a level's leading stats digit tells whether it was finished
 * before.
 */
#include "core/session/GameController.h"

#include <algorithm>
#include <numeric>

#include "ads/rules/MasterAdsController.h"
#include "core/dialogs/NewSettingPanel.h"
#include "core/dialogs/RatePanel.h"
#include "core/kit/MixArray.h"
#include "core/kit/MyDebug.h"
#include "core/kit/Navigation.h"
#include "core/kit/Vibration.h"
#include "core/levels/LevelManager.h"
#include "core/levels/LevelMap.h"
#include "core/levels/SelectLevelPanel.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/MasterControl.h"
#include "core/session/Controller.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/CoinManager.h"
#include "daily/challenge/DailyChallengeManager.h"
#include "daily/challenge/ResultChallengePanel.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "platform/Preferences.h"
#include "platform/Vibrator.h"
#include "play/drink/IngameController.h"
#include "play/drink/MonsterSoundController.h"
#include "play/drink/NewGameUI.h"
#include "play/kitchen/KitchenController.h"
#include "play/kitchen/KitchenPanel.h"
#include "play/kitchen/SelectKitchenLevelPanel.h"
#include "play/result/NewResultPanel.h"

namespace slurpkin {
namespace {

constexpr float kDuckMusicAfterSeconds = 1.2f;
/// The in-level panel's default wait before the result.
constexpr float kMapResultAfterSeconds = 0.5f;
constexpr float kHomeDelaySeconds = 0.1f;
constexpr int kCoinsPerStar = 10;
constexpr int kConsolationCoins = 2;
// ResultDigit gives 0 for an unfinished level, so storing at least this digit is what marks one as
// finished.
constexpr int kFinishedDigit = 3;

/// Later levels add less.
float DrawIQGain(int level) {
    // The bounds belong to the next band: level 99 draws from 0.35 to 0.45, level 100 from 0.15 to
    // 0.25.
    if (level < 100) return Random::Range(0.35f, 0.45f);
    if (level < 200) return Random::Range(0.15f, 0.25f);
    return Random::Range(0.05f, 0.1f);
}

}  // namespace

SLURPKIN_COMPONENT(GameController);

void GameController::Describe(Schema<GameController>& schema) {
    schema.Field("levelManager", &GameController::levelManager);
    schema.Field("currentEarnedCoin", &GameController::currentEarnedCoin);
    schema.Field("currentEarnedCoinKitchen", &GameController::currentEarnedCoinKitchen);
    schema.Field("timeWaitShowWin", &GameController::timeWaitShowWin);
    schema.Field("timeDelayShowInter", &GameController::timeDelayShowInter);
    schema.Field("randomIndex", &GameController::randomIndex);
}

void GameController::Awake() {
    if (!Instance) Instance = this;
    levelManager->Init();
}

// Starting this way drops a daily challenge in progress; SetUpChallenge does the same work but
// keeps it.
void GameController::SetUp(int level, GameMode mode, bool /*isFromMenu*/, bool /*delay*/) {
    if (IngameController::Instance) IngameController::Instance->ShowAll();
    if (DailyChallengeManager::Instance) DailyChallengeManager::Instance->ClearChallenge();
    BeginLevel(level, mode);
}

void GameController::SetUpChallenge(int level, GameMode mode) {
    if (IngameController::Instance) IngameController::Instance->ShowAll();
    BeginLevel(level, mode);
}

void GameController::BeginLevel(int level, GameMode mode) {
    MyDebug::LogFormat("SET UP GAME {} {}", level, ToString(mode));
    canTap = true;
    if (KitchenController::Instance) KitchenController::Instance->Clear();
    PrepareLevel(level, mode);
    SoundManager::Instance->PlayMusic(SFX::theme);
    ++MasterControl::Instance->adsController->countGame;
}

void GameController::PrepareLevel(int level, GameMode mode) {
    // A win sequence still waiting from the previous level would otherwise open its result over
    // this one.
    winning.Stop();
    // Arms FinishLevel and GameOver again; both ignore calls while the flag is set.
    isLevelDone = false;
    currentMode = mode;
    currentLevel = level;
    // A drink level takes the place of a puzzle map that was being played.
    PutMapAway();
    PanelManager::Open<NewGameUI>();
    if (NewSettingPanel::Instance) NewSettingPanel::Instance->Deactive();
    isPlaying = true;
    ++playCount;
}

// Goes through the ordinary SetUp, so a daily challenge is cleared here too. The interstitial is
// requested only after the level stands ready again.
void GameController::Retry() {
    isRetry = true;
    SetUp(currentLevel, currentMode);
    ShowAdsInter();
}

void GameController::Close() {
    // Stopped first, so that no result panel can open once the panels below are closed.
    winning.Stop();
    Time::SetScale(1);
    ClosePanelToHome();
    // The home is no place for a puzzle map either.
    PutMapAway();
    isPlaying = false;
}

// A selected map may exist and be inactive; only an active one counts as being played.
bool GameController::PlaysMap() const {
    const Ref<LevelMap>& map = levelManager->selectedLevelMap;
    return map && map->Object().ActiveSelf();
}

void GameController::PutMapAway() const {
    if (PlaysMap()) levelManager->selectedLevelMap->Deactive();
}

void GameController::ClosePanelToHome() {
    // Each only when its Instance exists:
    if (NewGameUI::Instance) NewGameUI::Instance->Close();
    if (KitchenPanel::Instance) KitchenPanel::Instance->Close();
    if (KitchenController::Instance) KitchenController::Instance->Clear();
    if (SelectKitchenLevelPanel::Instance) SelectKitchenLevelPanel::Instance->Deactive();
    if (NewResultPanel::Instance) NewResultPanel::Instance->Close();
    if (ResultChallengePanel::Instance) ResultChallengePanel::Instance->Close();
}

void GameController::ActiveUI() {
    if (NewGameUI::Instance) NewGameUI::Instance->Active();
}

// Uses `currentMode`, so the list that opens belongs to the mode of the level just left.
void GameController::ToLevelMenu() {
    ToIQPackMenu();
    if (NewGameUI::Instance) NewGameUI::Instance->Close();
    if (SelectLevelPanel::Instance) SelectLevelPanel::Instance->SetUp(currentMode);
}

void GameController::ToIQPackMenu() {
    Time::SetScale(1);
    isPlaying = false;
}

void GameController::DoShowWin() {
    // A repeated call restarts the sequence instead of running two side by side.
    winning.Stop();
    winning = StartRoutine(WinSequence());
}

Task<> GameController::WinSequence() {
    if (MonsterSoundController::Instance) MonsterSoundController::Instance->PlayWinClip();
    co_await Delay(timeWaitShowWin);
    // Looked up after the wait, because the panel may have closed meanwhile. With neither a panel
    // nor an active map no result opens, but the music still stops.
    if (NewGameUI::Instance) {
        NewGameUI::Instance->ShowResult(currentEarnedCoin, currentEarnedCoinKitchen);
    } else if (PlaysMap()) {
        // A puzzle map plays without the in-level panel: its result follows after the panel's own pause, and pays
        // the stars' coins in either economy.
        co_await Delay(kMapResultAfterSeconds);
        NewGameUI::OpenResult(currentEarnedCoin, currentEarnedCoin);
    }
    co_await Delay(kDuckMusicAfterSeconds);
    SoundManager::Instance->StopMusic();
}

void GameController::ShowAdsInter() {
    AskForInterstitial();
}

void GameController::PlayVibration(int power) {
    using enum Vibrator::Impact;
    // Vibration counts as on until the player's choice is saved. Power 1 is medium, 2 is heavy,
    // and any other value is light.
    if (Prefs::GetFlag(Vibration::kSwitchKey, true))
        Service<Vibrator>().Play(power == 1 ? Medium : power == 2 ? Heavy : Light);
}

// Must run in this order: the saved digit and stars are compared with the new result before
// StoreResult writes over them, and the coins are settled before DoShowWin starts the sequence
// that shows them.
void GameController::FinishLevel() {
    if (std::exchange(isLevelDone, true)) return;
    MyDebug::LogFormat("FINISH LEVEL {}", currentLevel);

    const bool isFirstWin = ResultDigit(currentLevel) == 0;
    // A first win counts all its stars, a replay only the gain. Three stars over a saved two give
    // 1 new star and 10 coins; two over two give 0 and the 2 consolation coins. A first win with
    // no stars earns 0 coins, not the consolation.
    const int newStars = currentStar - (isFirstWin ? 0 : PrefInfo::GetLevelStar(currentLevel, currentMode));
    if (isFirstWin || newStars > 0) {
        PrefInfo::SetTotalStar(newStars, currentMode);
        currentEarnedCoin = newStars * kCoinsPerStar;
    } else {
        currentEarnedCoin = kConsolationCoins;
    }
    if (isFirstWin) {
        // Only a first win moves the unlocked count and the IQ, so replaying a level cannot raise
        // either.
        UnlockNextLevel();
        PrefInfo::SetIQ(PrefInfo::GetIQ() + DrawIQGain(currentLevel));
    }
    StoreResult(currentStar);
    DoShowWin();
    // Runs on its own timer beside the win sequence; stopping `winning` does not cancel it.
    Invoke(timeDelayShowInter, [this] { ShowAdsInter(); });
}

void GameController::QuickSkip() {
    // Tested before StoreResult, which makes the digit nonzero; afterwards the next level would
    // never be unlocked.
    if (ResultDigit(currentLevel) == 0) UnlockNextLevel();
    currentEarnedCoin = kConsolationCoins;
    StoreResult(0);
    // No result panel follows a skip, so the coins are added here directly.
    CoinManager::Instance->AddCoin(currentEarnedCoin);
}

void GameController::GameOver() {
    // The flag set here does not last: Retry leads to PrepareLevel, which clears it for the new
    // attempt. After a win the call does nothing.
    if (!std::exchange(isLevelDone, true)) Retry();
}

int GameController::ResultDigit(int level) const {
    const std::string stats = PrefInfo::GetLevelStats(level, currentMode);
    // The match must be at position 0, so empty stats, a leading 0 or any other first character
    // give 0, while stats beginning with 3 give 3.
    return stats.find_first_of("123456789") == 0 ? stats.front() - '0' : 0;
}

void GameController::UnlockNextLevel() const {
    PrefInfo::SetTotalUnlockedLevel(PrefInfo::GetTotalUnlockedLevel(currentMode) + 1, currentMode);
}

void GameController::StoreResult(int stars) const {
    PrefInfo::SetLevelStar(currentLevel, currentMode, stars);
    // The larger digit is kept: 0 becomes 3, while a saved 5 stays 5.
    PrefInfo::SetLevelStats(currentLevel, currentMode, std::max(ResultDigit(currentLevel), kFinishedDigit), true);
    // The next level is written back with its own digit, so it gets an entry even when it has
    // none, and a finished one keeps its result.
    PrefInfo::SetLevelStats(currentLevel + 1, currentMode, ResultDigit(currentLevel + 1), true);
}

int GameController::RandomLevelIndex() {
    // With 100 levels and `randomIndex` 10 the count is 89, and the list holds 10 to 98.
    const int count = LevelManager::GetTotalLevel(GameMode::Mode0) - randomIndex - 1;
    if (count <= 0) {
        MyDebug::LogError("RandomIndex no valid!!! CHECK AGAIN");
        return 1;
    }
    // Levels are dealt from a shuffled list that is refilled only when empty, so none repeats
    // within a round.
    if (randomListLevel.empty()) {
        randomListLevel.resize(count);
        std::iota(randomListLevel.begin(), randomListLevel.end(), randomIndex);
        MixArray::Shuffle(randomListLevel);
    }
    const int level = randomListLevel.front();
    randomListLevel.erase(randomListLevel.begin());
    return level;
}

Task<> GameController::DoSetUpHome() {
    co_await Delay(kHomeDelaySeconds);
    Controller::Instance->SetUpHome();
}

// Finishes only when the rating panel is no longer active, so a caller that awaits it continues
// after the player has closed it.
Task<> GameController::DoShowRate() {
    RatePanel::Instance->SetUp();
    co_await WaitWhile([] { return RatePanel::Instance->Object().ActiveSelf(); });
}

}  // namespace slurpkin
