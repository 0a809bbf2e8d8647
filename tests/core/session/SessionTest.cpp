/*
 * Tests the session around a level: which side levels are released as the main mode advances, what
 * a win pays and unlocks, how leaving calls off a win, and when taps come back after dialogs.
 * Progress lives in PrefInfo and the running level in the GameController, and the tests set and
 * read both. Win() goes straight to FinishLevel, so the rewards are tested without playing a
 * level.
 */
#include "core/dialogs/MessagePanel.h"
#include "core/dialogs/NewSettingPanel.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/session/Controller.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

/// The level session with the hub and the sound beside it, and no screens, so no level is prepared here.
class SessionTest : public HubTest {
protected:
    SessionTest() {
        Boot();
        Instantiate({"core/sound/SoundManager"});
        Build("{name: session, GameController: {levelManager: $levels}, children: [{name: levels, LevelManager: {}}]}");
        RunFrames(1);
    }

    void Win(int level, int stars) {
        Session().currentLevel = level;
        Session().currentStar = stars;
        // A finished level pays no second time, so the flag is cleared to make each call a new
        // run.
        Session().isLevelDone = false;
        Session().FinishLevel();
    }

    static GameController& Session() { return *GameController::Instance; }
};

TEST_F(SessionTest, SideModesOpenInBatchesAsTheMainModeAdvances) {
    bool isFirst = true;
    // The result is an index, or -1 where nothing opens. isFirst is written at each call: 25 sets
    // it to true, and 16, which opens nothing, sets it back to false.
    EXPECT_EQ(Controller::IsAtUnlockLevel(50, isFirst), 0);
    EXPECT_FALSE(isFirst);
    EXPECT_EQ(Controller::IsAtUnlockLevel(25, isFirst), 1);
    EXPECT_TRUE(isFirst);
    EXPECT_EQ(Controller::IsAtUnlockLevel(16, isFirst), -1);
    EXPECT_FALSE(isFirst);

    PrefInfo::SetTotalUnlockedLevel(21, GameMode::Mode0);
    // 21 means that level 20 is won, so both batches of ten, after 15 and after 20, are out. Mode3
    // has none yet, and the main mode isn't released in batches, so its limit is its total.
    EXPECT_EQ(Controller::GetMaxLevel(GameMode::Mode1), 20);
    EXPECT_EQ(Controller::GetMaxLevel(GameMode::Mode3), 0);
    EXPECT_EQ(Controller::GetMaxLevel(GameMode::Mode0), Controller::GetTotalLevel(GameMode::Mode0));
    PrefInfo::SetTotalUnlockedLevel(1000, GameMode::Mode0);
    EXPECT_EQ(Controller::GetMaxLevel(GameMode::Mode1), Controller::GetTotalLevel(GameMode::Mode1));
}

TEST_F(SessionTest, AFirstWinUnlocksTheNextLevelAndAReplayPaysOnlyForBetterStars) {
    const GameMode mode = Session().currentMode;
    const int unlocked = PrefInfo::GetTotalUnlockedLevel(mode);
    const float iq = PrefInfo::GetIQ();
    Win(5, 3);
    // Ten coins for each star gained, so a first win with three stars pays 30.
    EXPECT_EQ(Session().currentEarnedCoin, 30);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(mode), unlocked + 1);
    EXPECT_NEAR(PrefInfo::GetIQ() - iq, 0.4f, 0.051f);
    EXPECT_EQ(PrefInfo::GetLevelStats(5, mode).front(), '3');
    // The win also opens the next level: no stars yet, but unlocked.
    EXPECT_EQ(PrefInfo::GetLevelStats(6, mode), "01");

    // The same level again, on the same run: nothing changes.
    Session().FinishLevel();
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(mode), unlocked + 1);

    // Level 7 is prepared as already won with two stars, so the wins below count as replays and
    // unlock nothing.
    PrefInfo::SetLevelStar(7, mode, 2);
    PrefInfo::SetLevelStats(7, mode, 3, true);
    Win(7, 3);
    // Only the one added star is paid, 10 coins. The same three stars again bring no gain and pay
    // just 2.
    EXPECT_EQ(Session().currentEarnedCoin, 10);
    EXPECT_EQ(PrefInfo::GetTotalStar(mode), 1);  // replaced by the gain, as the level template has it
    Win(7, 3);
    EXPECT_EQ(Session().currentEarnedCoin, 2);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(mode), unlocked + 1);
}

TEST_F(SessionTest, LeavingTheLevelCancelsItsWin) {
    SoundManager::Instance->PlayMusic(SFX::theme);
    Session().DoShowWin();
    Play(0.3f);
    // The win acts after a delay, and this call comes 0.3 seconds into it. The three seconds that
    // follow would be enough for it to act if it hadn't been cancelled.
    Session().Close();
    Play(3);
    EXPECT_EQ(SoundManager::Instance->ChangeVolumn(1), 1);

    // The counterpart: the same win without Close does turn the music down to 0.1, which shows
    // that the full volume above came from the cancelling.
    Session().DoShowWin();
    Play(3);
    EXPECT_FLOAT_EQ(SoundManager::Instance->ChangeVolumn(1), 0.1f);
}

TEST_F(SessionTest, TapsWaitUntilTheLastDialogHasClosed) {
    PanelManager::Open<NewSettingPanel>();
    RunFrames(2);
    // Held as a Ref because the second opening replaces this panel; its release must not give the
    // taps back while the new one is open.
    Ref<NewSettingPanel> first = NewSettingPanel::Instance;
    PanelManager::Open<NewSettingPanel>();
    RunFrames(2);
    ASSERT_TRUE(first.Expired());
    EXPECT_FALSE(Session().canTap) << "the panel that replaced it still covers the level";

    MessagePanel::Tell("over the settings");
    RunFrames(2);
    // Closing the upper dialog leaves the settings open, so taps stay held. They return at once,
    // with no frame between, when the last one goes.
    MessagePanel::Instance->Deactive();
    EXPECT_FALSE(Session().canTap);
    NewSettingPanel::Instance->Deactive();
    EXPECT_TRUE(Session().canTap);
}

}  // namespace
}  // namespace slurpkin
