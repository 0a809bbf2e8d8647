#pragma once

#include <vector>

#include "core/saved/GameMode.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class LevelManager;

/// The level session: which level is being played, its start, its win and the way out of it. It also keeps the score
/// rules of the numbered levels.
class GameController final : public Component {
public:
    static inline Ref<GameController> Instance;
    static void Describe(Schema<GameController>& schema);

    void Awake() override;

    /// Starts a level; without arguments, a new drink.
    void SetUp(int level = 0, GameMode mode = GameMode::Mode0, bool isFromMenu = false, bool delay = false);
    /// As `SetUp`, but the daily challenge goes on.
    void SetUpChallenge(int level, GameMode mode);
    void PrepareLevel(int level, GameMode mode);
    void Retry();
    void QuickContinue() { SetUp(currentLevel, currentMode); }

    /// Leaves the level and closes its panels. Showing the home is the caller's business.
    void Close();
    void ClosePanelToHome();
    void Clear() { isPlaying = false; }
    void ActiveUI();
    void ToLevelMenu();
    void ToIQPackMenu();

    /// Starts the win sequence, which ends in the result. Leaving the level or starting another cancels it.
    void DoShowWin();
    void ShowAdsInter();
    /// 1 is medium, 2 heavy, anything else light.
    static void PlayVibration(int power);

    // The score rules of the numbered levels.
    void FinishLevel();
    void QuickSkip();
    void GameOver();
    /// The next of a shuffled order of the main mode's levels.
    int RandomLevelIndex();

    Task<> DoSetUpHome();
    /// Ends when the rating dialog has closed.
    Task<> DoShowRate();

    Ref<LevelManager> levelManager;
    GameMode currentMode = GameMode::Mode0;
    int currentLevel = 0;
    int currentEarnedCoin = 0;
    int currentEarnedCoinKitchen = 0;
    int currentStar = 0;
    int playCount = 0;
    /// Cleared while a dialog is open.
    bool canTap = true;
    bool isPlaying = false;
    bool isLevelDone = false;
    bool isRetry = false;

private:
    void BeginLevel(int level, GameMode mode);
    Task<> WinSequence();
    bool PlaysMap() const;
    void PutMapAway() const;
    int ResultDigit(int level) const;
    void UnlockNextLevel() const;
    void StoreResult(int stars) const;

    float timeWaitShowWin = 0.5f;
    float timeDelayShowInter = 1.2f;
    int randomIndex = 1;

    std::vector<int> randomListLevel;
    Routine winning;
};

}  // namespace slurpkin
