/*
 * Opens the kitchen's panel in the real game and checks the hint button, the row of step marks and
 * the done tag. Open fetches the level's data, asks PanelManager for the panel and waits before it
 * returns the panel's object. Saved results and done flags are written before the panel opens,
 * since they decide what it shows.
 */
#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "core/panels/PanelManager.h"
#include "core/saved/PrefInfo.h"
#include "engine/assets/AssetStore.h"
#include "engine/ui/Image.h"
#include "platform/Preferences.h"
#include "platform/ShareFolder.h"
#include "play/kitchen/KitchenPanel.h"
#include "playtest/Game.h"

namespace slurpkin {
namespace {

/// The kitchen's panel in the real game, over each of its levels.
class KitchenPanelTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        Prefs::SetInt("Remote_Hint", 1);
    }

    GameObject& Open(int level, bool isUsingHint) {
        const LevelLeftRight* data = DataManager::Instance->GetLevel(level);
        PanelManager::GetPanel<KitchenPanel>(
            [level, data, isUsingHint](KitchenPanel& panel) { panel.SetUp(level, *data, isUsingHint); });
        // The panel's instance is used right after this, so the wait must be long enough for the
        // panel to be up.
        game.Wait(0.5);
        return KitchenPanel::Instance->Object();
    }

    AssetStore assets{ShareFolder()};
    playtest::Game game{assets, {}};
};

TEST_F(KitchenPanelTest, TheHintIsOfferedOnlyWhileAResultIsLeftToFind) {
    const struct {
        int level;
        bool isUsingHint;
        int found;
        bool done;
        bool offered;
    } cases[] = {{1, false, 0, false, true},  {1, false, 3, false, true}, {1, false, 4, false, false},
                 {0, false, 0, false, false}, {2, true, 0, false, false}, {2, false, 1, false, true},
                 {3, false, 1, true, false}};
    // Found results pile up from case to case and are not cleared, so level 1 goes through 0, 3
    // and 4 in rising order. At 3 one result is left and the hint is offered; at 4 none is. Level
    // 3 has results left, but its done flag alone hides the button.
    for (const auto& [level, isUsingHint, found, done, offered] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", " << found << " found");
        for (int res = 0; res < found; ++res) PrefInfo::SetResultLevel(level, res);
        if (done) PrefInfo::SetDoneLevel(level);
        EXPECT_EQ(Open(level, isUsingHint).Find("hintBtn")->ActiveSelf(), offered);
    }
}

TEST_F(KitchenPanelTest, TheRowHasAMarkForEachStepAndShrinksPastThree) {
    const struct {
        int level;
        float width;
        float scale;
    } cases[] = {{0, 309, 1}, {4, 415, 0.8f}};
    for (const auto& [level, width, scale] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const GameObject& row = *Open(level, false).Find("steps");
        EXPECT_FLOAT_EQ(row.Size().x, width);
        EXPECT_FLOAT_EQ(row.LocalScale().x, scale);
        int shown = 0;
        // The row has other children besides the marks, so both the name and the visibility are
        // checked.
        for (const GameObject* mark : row.Children()) shown += mark->name == "step" && mark->ActiveSelf();
        EXPECT_EQ(shown, static_cast<int>(DataManager::Instance->GetLevel(level)->steps.size()));
    }
    // The last pick shows the done tag and rests the buttons.
    KitchenPanel& panel = *KitchenPanel::Instance;
    // The panel is still on level 4 from the last case, and these four calls take it through its
    // last step.
    for (int step = 0; step < 4; ++step) panel.OnSelected();
    EXPECT_FALSE(panel.CanClick());
    EXPECT_EQ(panel.Object().Find("nextTag")->Require<Image>().Shown().Name(), std::string_view("tag-done"));
}

}  // namespace
}  // namespace slurpkin
