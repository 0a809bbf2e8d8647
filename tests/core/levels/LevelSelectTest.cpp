/*
 * Tests the choice of a level: the page arithmetic, the panel with its three pages in a row, the
 * lock state of the buttons and the button that leads to a side mode. The progress saved through
 * PrefInfo decides what is shown, so the tests store it before they open or build anything. A turn
 * by Next, Previous or a swipe takes time, and the tests let it play out before they read the
 * pages.
 */
#include <array>
#include <vector>

#include "core/levels/LevelBtn.h"
#include "core/levels/LevelManager.h"
#include "core/levels/LevelPages.h"
#include "core/levels/ModeButton.h"
#include "core/levels/PageController.h"
#include "core/levels/SelectLevelPanel.h"
#include "core/levels/SwiftController.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

using State = LevelBtn::State;

TEST(LevelPagesTest, PagesWrapAroundAndHoldTwelveLevelsEach) {
    // 22 pages of twelve hold 264 levels, and the remaining 11 need a page of their own, which
    // makes 23.
    EXPECT_EQ(pages::PageCount(275), 23);
    struct Turn {
        int page, previous, next;
    };
    // Pages count from 1 and form a ring: before page 1 comes 23, and after 23 comes 1.
    for (const Turn turn : {Turn{1, 23, 2}, Turn{2, 1, 3}, Turn{22, 21, 23}, Turn{23, 22, 1}}) {
        EXPECT_EQ(pages::PreviousPage(turn.page, 23), turn.previous) << turn.page;
        EXPECT_EQ(pages::NextPage(turn.page, 23), turn.next) << turn.page;
    }
    struct Place {
        int level, page;
    };
    // Levels outside the range are brought to the nearest page, 0 to the first and 999 to the
    // last. Level 12 still belongs to page 1 and 13 begins page 2.
    for (const Place place : {Place{0, 1}, Place{1, 1}, Place{12, 1}, Place{13, 2}, Place{275, 23}, Place{999, 23}})
        EXPECT_EQ(pages::PageOf(place.level, 23), place.page) << place.level;
    EXPECT_EQ(pages::LevelAt(1, 0), 1);
    EXPECT_EQ(pages::LevelAt(2, 0), 13);
    // The place on a page counts from 0, and the result isn't limited to levels that exist: 22 *
    // 12 + 11 + 1 = 276, one past the 275 levels. The panel has to hide that button itself.
    EXPECT_EQ(pages::LevelAt(23, 11), 276);
}

/// The level select over the hub and the game controller, as the main scene has them.
class LevelSelectTest : public HubTest {
protected:
    LevelSelectTest() {
        Boot();
        Instantiate({"core/sound/SoundManager"});
        Build(
            "{name: controller, GameController: {levelManager: $levels}, children: [{name: levels, LevelManager: "
            "{}}]}");
        RunFrames(1);
    }

    SelectLevelPanel& Open(int reached) {
        // Must be stored before the opening, because the panel picks its middle page from it: 13
        // gives page 2.
        PrefInfo::SetTotalUnlockedLevel(reached, GameMode::Mode0);
        PanelManager::Open<SelectLevelPanel>(GameMode::Mode0);
        Play(0.5f);
        return *SelectLevelPanel::Instance;
    }

    /// The numbers of the previous, the middle and the next page.
    static std::vector<int> Pages(const SelectLevelPanel& panel) {
        std::vector<int> numbers;
        // Relies on the components coming back in the order of the row, so that index 0 is the
        // previous page, 1 the middle and 2 the next.
        for (const PageController* page : panel.Object().GetAllInChildren<PageController>())
            numbers.push_back(page->chap);
        return numbers;
    }

    // `page` is the place in the row, 0 to 2, and not a page number; at() throws for a place
    // beyond the row.
    static std::vector<LevelBtn*> Buttons(const SelectLevelPanel& panel, int page) {
        return panel.Object().GetAllInChildren<PageController>().at(page)->Object().GetAllInChildren<LevelBtn>();
    }

    /// A stroke over the swipe area from x = 0 to `distance` world units.
    static void Swipe(SelectLevelPanel& panel, float distance) {
        auto& swipe = *panel.Object().GetInChildren<SwiftController>();
        swipe.OnPointerDown(PointerEvent{.world = {0, 0}});
        swipe.OnDrag(PointerEvent{.world = {distance, 0}});
        // The release carries no position, so the length of the stroke can only come from the
        // press and the drag before it.
        swipe.OnPointerUp();
    }
};

TEST_F(LevelSelectTest, OpensOnThePageOfTheLevelReachedBetweenItsNeighbours) {
    SelectLevelPanel& panel = Open(13);
    EXPECT_EQ(Pages(panel), (std::vector{1, 2, 3}));
    EXPECT_EQ(panel.currentLevel, 13);

    const std::vector<LevelBtn*> middle = Buttons(panel, 1);
    ASSERT_EQ(middle.size(), 12u);
    // Page 2 holds levels 13 to 24. With 13 reached, its first button is open, the second is
    // locked, and the last, level 24, is a boss.
    EXPECT_EQ(middle.front()->level, 13);
    EXPECT_FALSE(middle.front()->isLock);
    EXPECT_TRUE(middle[1]->isLock);
    EXPECT_TRUE(middle.back()->isBoss);
    EXPECT_FALSE(Buttons(panel, 0).front()->isLock);
}

TEST_F(LevelSelectTest, TheLastPageLeadsRoundToTheFirstAndATurnWaitsForTheOneUnderWay) {
    // A count far beyond the last level still opens page 23, and the row already shows page 1 as
    // its next.
    SelectLevelPanel& panel = Open(1000);
    EXPECT_EQ(Pages(panel), (std::vector{22, 23, 1}));
    // Levels 265 to 276: the last has no level.
    const std::vector<LevelBtn*> last = Buttons(panel, 1);
    EXPECT_EQ(last.front()->level, 265);
    EXPECT_TRUE(last[10]->Object().ActiveSelf());
    EXPECT_FALSE(last[11]->Object().ActiveSelf());

    panel.Next();
    // This call comes while the first turn is still under way and is dropped, not queued: the
    // panel ends on page 1, where two turns would have led to page 2.
    panel.Next();
    Play(0.6f);
    EXPECT_EQ(panel.chapter, 1);
    EXPECT_EQ(Pages(panel), (std::vector{23, 1, 2}));
    // The flag has to be down again once the turn is over; the Previous below shows that turns are
    // accepted once more.
    EXPECT_FALSE(panel.isWaitting);

    panel.Previous();
    Play(0.6f);
    EXPECT_EQ(Pages(panel), (std::vector{22, 23, 1}));
}

TEST_F(LevelSelectTest, OnlyAStrokeOfMoreThanTheTurnDistanceTurnsAPage) {
    SelectLevelPanel& panel = Open(13);
    struct Stroke {
        float distance;
        int page;
    };
    // All strokes go to one panel, so each expected page follows from the one before: 0.8 either
    // way leaves page 2, 0.81 to the right goes back to 1, and two strokes of -0.81 lead to 2 and
    // then 3.
    for (const Stroke stroke :
         {Stroke{0.8f, 2}, Stroke{-0.8f, 2}, Stroke{0.81f, 1}, Stroke{-0.81f, 2}, Stroke{-0.81f, 3}}) {
        Swipe(panel, stroke.distance);
        Play(0.6f);
        EXPECT_EQ(panel.chapter, stroke.page) << stroke.distance;
    }
}

TEST_F(LevelSelectTest, AButtonIsLockedBeyondTheLevelReachedUnlessTheBuildOpensThemAll) {
    struct Case {
        int level;
        GameMode mode;
        int reached;
        State state;
    };
    // A level below the one reached is Done, the one reached is Current and those above are
    // Locked. In Mode1 the 100 passed in counts as 70, so level 70 is Current and not Done.
    const std::array cases{
        Case{12, GameMode::Mode0, 13, State::Done},
        Case{13, GameMode::Mode0, 13, State::Current},
        Case{14, GameMode::Mode0, 13, State::Locked},
        // A side mode stops at its own count.
        Case{70, GameMode::Mode1, 100, State::Current},
        Case{71, GameMode::Mode1, 100, State::Locked},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelBtn::StateOf(c.level, c.mode, c.reached), c.state) << c.level;

    // In this state the locked level 14 counts as Done, but level 13 remains Current, so the
    // player's own place still shows.
    Hub().adsState = AdsState::AdsTest;
    EXPECT_EQ(LevelBtn::StateOf(14, GameMode::Mode0, 13), State::Done);
    EXPECT_EQ(LevelBtn::StateOf(13, GameMode::Mode0, 13), State::Current);
}

TEST_F(LevelSelectTest, ASideModesButtonOpensAtLevelFifteenAndTellsOfLevelsNotYetPlayed) {
    struct Case {
        int mainReached, sideReached;
        bool open, dot;
    };
    // The first ten levels of the first side mode are released after level 15 of the main mode, ten more after 20.
    for (const Case c : {Case{14, 1, false, false}, Case{15, 1, true, false}, Case{16, 1, true, true},
                         Case{21, 20, true, true}, Case{21, 21, true, false}}) {
        // A count is the next level to play, so 15 means that level 15 isn't won yet: the button
        // is open but nothing is released. At 16 ten levels are out and one played count of 1
        // leaves some to play, hence the dot. At 21 twenty are out: a side count of 20 leaves one,
        // 21 leaves none.
        PrefInfo::SetTotalUnlockedLevel(c.mainReached, GameMode::Mode0);
        PrefInfo::SetTotalUnlockedLevel(c.sideReached, GameMode::Mode1);
        // Each case gets a new button after the counts are stored, and one frame in which it takes
        // its look from them.
        GameObject& object = Instantiate({"core/levels/ModeButton"}, &PanelManager::Instance->Object());
        RunFrames(1);
        const bool open = object.Require<Image>().sprite.Name().ends_with("modeOpen");
        EXPECT_EQ(open, c.open) << c.mainReached;
        EXPECT_EQ(object.Find("dot")->ActiveSelf(), c.dot) << c.mainReached << " " << c.sideReached;
        // Below level 15, and with every released level played, it starts nothing.
        if (!c.open || !c.dot) object.Require<ModeButton>().OnSelected();
        object.Destroy();
    }
}

}  // namespace
}  // namespace slurpkin
