/*
 * Starts the real game on the shared assets and checks the drink level's item list: video rewards,
 * unlocking, tab ticks, the daily dot and the iOS order of the characters. Most tests write saved
 * state through PrefInfo, call the list or the level's UI, then read back saved values or what the
 * buttons show. The saved values have to be in place before the refresh or check that reads them.
 * The last test needs no level and works on plain lists.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "core/saved/PrefInfo.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "platform/ShareFolder.h"
#include "play/drink/ItemBtn.h"
#include "play/drink/ListController.h"
#include "play/drink/NewGameUI.h"
#include "playtest/Game.h"

namespace slurpkin {
namespace {

constexpr int kCharacters = 6;
constexpr int kFlavours = 1;

/// The drink level of the real game, as it first opens.
class DrinkLevelTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        // List() dereferences NewGameUI::Instance with no check, so the level must have opened by
        // the end of this wait.
        game.Wait(2);
    }

    static ListController& List() { return *NewGameUI::Instance->listCtrl; }

    /// The grid's buttons that show an item, in grid order.
    static std::vector<ItemBtn*> Shown() {
        std::vector<ItemBtn*> buttons = List().Object().GetAllInChildren<ItemBtn>();
        // Hidden buttons stay among the children, so an index into the result counts only the
        // visible ones.
        std::erase_if(buttons, [](const ItemBtn* button) { return !button->Object().ActiveSelf(); });
        return buttons;
    }

    // Declared before the game because the game is built from it. Members are destroyed in reverse
    // order, so the assets also outlive the game.
    AssetStore assets{ShareFolder()};
    playtest::Game game{assets, {}};
};

TEST_F(DrinkLevelTest, AVideoRewardsTheItemItWasAskedForThoughItsButtonShowsAnother) {
    ItemBtn& button = *Shown().at(4);
    // The rest of the test relies on the fifth button showing item 4, so a different list stops it
    // here.
    ASSERT_EQ(button.Data()->id, 4);
    button.WatchAds();
    // Before the video ends, the pool gives the button a flavour that one video unlocks.
    const ItemHandle matcha = DataManager::Instance->GetItem(kFlavours, 4);
    button.StartTask(button.SetUp(matcha, {}, nullptr));
    game.Wait(3);

    // The count goes to type 0, item 4, which the button showed when WatchAds was called. The
    // matcha it shows now stays locked and unchosen, although one video would have been enough for
    // it.
    EXPECT_EQ(PrefInfo::GetAdItem(0, 4), 1);
    EXPECT_EQ(button.Data(), matcha);
    EXPECT_FALSE(PrefInfo::isUnlockedItem(kFlavours, matcha->id));
    EXPECT_EQ(PrefInfo::GetCurID(kFlavours), -1);
}

TEST_F(DrinkLevelTest, AnItemUnlocksWhenItsCountReachesOrHasPassedWhatItNeeds) {
    // The heart cup needs three; a count from an older, longer list has passed that.
    for (const int before : {2, 5}) {
        SCOPED_TRACE(before);
        PrefInfo::SetAdItem(0, 4, before);
        // The first round leaves the item unlocked, so without this reset the second round would
        // pass whatever UnlockItem did.
        PrefInfo::SetisUnlockedItem(0, 4, false);
        List().RefreshList();
        Shown().at(4)->UnlockItem();
        EXPECT_TRUE(PrefInfo::isUnlockedItem(0, 4));
        EXPECT_EQ(PrefInfo::GetCurID(0), 4);
    }
}

TEST_F(DrinkLevelTest, NextAndDoneWaitForTheLevelToTakeTaps) {
    NewGameUI::Instance->SetCanClick(false);
    List().OnClickNext();
    EXPECT_EQ(List().curType, 0);

    NewGameUI::Instance->SetCanClick(true);
    List().OnClickNext();
    EXPECT_EQ(List().curType, 1);
}

TEST_F(DrinkLevelTest, NoBuildLetsTapsInAfterDone) {
    // Done shuts taps off for good: the later SetCanClick(true) has no effect, so a build that
    // ends late cannot open the level to taps again.
    List().OnClickDone();
    EXPECT_FALSE(NewGameUI::Instance->GetCanClick());
    // What the drink assembly does when a build ends.
    NewGameUI::Instance->SetCanClick(true);
    EXPECT_FALSE(NewGameUI::Instance->GetCanClick());
}

TEST_F(DrinkLevelTest, ATabIsDoneOnceReachedOrForTheCupFlavourAndStrawOnceChosen) {
    // Each `done` string has one character for each of the tabs 0 to 6, with x for a tick. In {3,
    // {0, 1}} tabs 0 and 1 are chosen and tab 2 is within maxType, but tab 3 needs a choice of its
    // own, which gives "xxx----". In {6, {0, 3}} only tab 1 lacks its choice.
    const struct {
        int maxType;
        std::vector<int> chosen;
        std::string done;
    } cases[] = {
        {0, {}, "-------"},        {0, {0}, "x------"},    {3, {0, 1}, "xxx----"},
        {6, {0, 1, 3}, "xxxxxxx"}, {6, {0, 3}, "x-xxxxx"},
    };
    for (const auto& [maxType, chosen, done] : cases) {
        SCOPED_TRACE(done);
        // Choices are saved, so those of the case before would otherwise count in this one.
        for (int type = 0; type <= 3; ++type) PrefInfo::ClearCurId(type);
        for (const int type : chosen) PrefInfo::SetCurID(type, 0);
        List().maxType = maxType;
        List().CheckBtn();
        std::string shown;
        for (int tab = 0; tab < 7; ++tab) shown += List().TypeBtn(tab)->Find("tick")->ActiveSelf() ? 'x' : '-';
        EXPECT_EQ(shown, done);
        EXPECT_EQ(List().canNext(1), std::ranges::count(chosen, 1) == 1);
    }
}

TEST_F(DrinkLevelTest, TheDailyDotShowsForAPresentToCollectOrAChallengeToDo) {
    // Streaks 1, 3 and 7 bring presents 0, 1 and 2. With a streak of 3 and only present 0 claimed,
    // present 1 is waiting and the dot shows even though today is done; claiming it clears the
    // dot. The last case shows it for the undone challenge alone.
    const struct {
        int streak;
        std::vector<int> claimed;
        bool todayDone;
        bool dot;
    } cases[] = {
        {0, {}, true, false},    {0, {}, false, true},        {1, {}, true, true},
        {1, {0}, true, false},   {3, {0}, true, true},        {3, {0, 1}, true, false},
        {7, {0, 1}, true, true}, {7, {0, 1, 2}, true, false}, {7, {0, 1, 2}, false, true},
    };
    constexpr int kDone = 1;
    for (const auto& [streak, claimed, todayDone, dot] : cases) {
        SCOPED_TRACE(testing::Message() << "streak " << streak << ", " << claimed.size() << " claimed");
        PrefInfo::SetDoneStreak(streak);
        // All three flags are written in each case, false ones too, because claims outlast a case.
        for (int present = 0; present < 3; ++present) {
            PrefInfo::SetClaimedDailyReward(present, std::ranges::count(claimed, present) == 1);
        }
        PrefInfo::SetDayInfo(Today(), todayDone ? kDone : 0);
        EXPECT_EQ(NewGameUI::Instance->CheckNotiDaily(), dot);
    }
}

/// Characters 0 to 8 with 20 at index 5, as the list ships.
std::vector<ItemHandle> Characters(std::vector<int> ids) {
    std::vector<ItemHandle> list;
    list.reserve(ids.size());
    for (const int id : ids) {
        // Only 0 and 1 start free, so a free 20 and a 0 behind an ad can only come from
        // GetListInIOS.
        list.push_back(std::make_shared<DataItems>(DataItems{.id = id, .type = kCharacters, .isFree = id < 2}));
    }
    return list;
}

std::vector<int> Ids(const std::vector<ItemHandle>& list) {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const ItemHandle& item : list) ids.push_back(item->id);
    return ids;
}

TEST_F(DrinkLevelTest, TheIOSCharacterListIsUndoneOnlyWhereItWasMade) {
    const std::vector<int> shipped = {0, 1, 2, 3, 4, 20, 5, 6, 7, 8};
    std::vector<ItemHandle> list = Characters(shipped);

    // 20 moves from index 5 to the front, 5, 6 and 7 close the gap, and 0 goes to index 8, just
    // before 8. The first place is free and the moved 0 costs an ad.
    ListController::GetListInIOS(list, kCharacters, true);
    EXPECT_EQ(Ids(list), (std::vector<int>{20, 1, 2, 3, 4, 5, 6, 7, 0, 8}));
    EXPECT_TRUE(list[0]->isFree);
    EXPECT_TRUE(list[8]->isAd);
    ListController::GetListInIOS(list, kCharacters, true);
    EXPECT_EQ(list[0]->id, 20) << "a second pass changes nothing";

    // Undoing sets the flags as well as the order: 20 is an ad item at index 5 although this list
    // was built without that flag.
    ListController::GetListInIOS(list, kCharacters, false);
    EXPECT_EQ(Ids(list), shipped);
    EXPECT_TRUE(list[0]->isFree);
    EXPECT_FALSE(list[0]->isAd);
    EXPECT_TRUE(list[5]->isAd);

    // A list that starts with another character for a reason of its own is left alone.
    std::vector<ItemHandle> other = Characters({3, 1, 2, 0, 4, 20, 5, 6, 7, 8});
    ListController::GetListInIOS(other, kCharacters, false);
    EXPECT_EQ(Ids(other), (std::vector<int>{3, 1, 2, 0, 4, 20, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace slurpkin
