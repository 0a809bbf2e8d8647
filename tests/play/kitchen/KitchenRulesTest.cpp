/*
 * Checks the kitchen's rules without playing a level: how picks lead to a result, how a result is
 * saved, what the hint aims at, and which level tables are refused. The first group works on a
 * small level built in code and uses a different level number in each test that saves. The second
 * group builds DataManager from YAML text and compares the DataError it throws with the expected
 * words.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "core/data/LevelLeftRight.h"
#include "core/saved/PrefInfo.h"
#include "play/kitchen/KitchenController.h"
#include "support/HubTest.h"

namespace slurpkin {
namespace {

ItemHandle Prize(int id) {
    // Type 2 with isKitchen set, so the unlock checks below ask for type 2 with the same ids.
    return std::make_shared<DataItems>(DataItems{.id = id, .type = 2, .isKitchen = true});
}

StepSprite Step(bool important, std::vector<int> ids) {
    StepSprite step{.isImportant = important};
    for (int id : ids) step.option.push_back({.id = id});
    return step;
}

/// Three steps, the middle one not important, and three results over the four paths of the other two.
LevelLeftRight Level() {
    LevelLeftRight level;
    level.steps = {Step(true, {0, 1}), Step(false, {0, 1, 2}), Step(true, {0, 1})};
    // An id string joins the picks of the important steps only: "0,1" means option 0 in the first
    // step and option 1 in the third. Result 1 can be reached by two paths.
    level.result = {{.ids = {"0,0"}}, {.ids = {"1,1", "0,1"}}, {.ids = {"1,0"}}};
    level.prize = {Prize(20), Prize(21), Prize(22)};
    return level;
}

using KitchenRulesTest = HubTest;

TEST_F(KitchenRulesTest, ThePicksOfTheImportantStepsChooseTheResult) {
    const LevelLeftRight level = Level();
    // In "1,2,0" the middle pick is dropped, which leaves "1,0" and result 2. "2,0,2" becomes
    // "2,2", which no result lists, so it falls back to result 0, as do empty picks.
    const struct {
        const char* picks;
        int result;
    } cases[] = {{"0,2,0", 0}, {"1,0,1", 1}, {"0,1,1", 1}, {"1,2,0", 2}, {"2,0,2", 0}, {"", 0}};
    for (const auto& [picks, result] : cases) {
        EXPECT_EQ(KitchenController::FindResult(level, picks), result) << picks;
    }
    // Two options times two make four paths; the three options of the middle step add none.
    EXPECT_EQ(level.AllPaths(), (std::vector<std::string>{"0,0", "0,1", "1,0", "1,1"}));
}

TEST_F(KitchenRulesTest, AResultIsSavedWithItsCountAndTheLastWithTheDoneFlagAndThePrizes) {
    const LevelLeftRight level = Level();
    EXPECT_TRUE(KitchenController::RecordResult(3, level, 1).isNew);
    EXPECT_FALSE(KitchenController::RecordResult(3, level, 1).isNew);
    EXPECT_TRUE(KitchenController::RecordResult(3, level, 0).isNew);
    // Three finishes but only two different results, so the repeat did not raise the count.
    EXPECT_EQ(PrefInfo::GetProgressLevel(3), 2);
    EXPECT_FALSE(PrefInfo::isDoneLevel(3));
    EXPECT_FALSE(PrefInfo::isUnlockedItem(2, 22));
    EXPECT_TRUE(KitchenController::HasUnfoundResult(3, level));

    const KitchenController::Finding last = KitchenController::RecordResult(3, level, 2);
    EXPECT_TRUE(last.isNew);
    EXPECT_TRUE(last.completesLevel);
    EXPECT_EQ(PrefInfo::GetProgressLevel(3), 3);
    EXPECT_TRUE(PrefInfo::isDoneLevel(3));
    // The prizes of all three results are unlocked by the end, not just the one of the result
    // found last.
    for (int id : {20, 21, 22}) EXPECT_TRUE(PrefInfo::isUnlockedItem(2, id)) << id;
    EXPECT_FALSE(KitchenController::HasUnfoundResult(3, level));
    EXPECT_FALSE(KitchenController::RecordResult(3, level, 2).completesLevel) << "a done level is done once";
}

TEST_F(KitchenRulesTest, AFinishAfterTheCountWasFilledElsewhereCompletesTheLevel) {
    const LevelLeftRight level = Level();
    // The wheel's kitchen prizes find results without the kitchen's done flag.
    for (int res = 0; res < 3; ++res) level.UnlockResult(4, res);
    ASSERT_FALSE(PrefInfo::isDoneLevel(4));
    // Result 0 was found already, so it is not new and the count stays at 3. The level still
    // completes, because the count is full and the done flag is missing; a check for new results
    // alone would leave it undone forever.
    const KitchenController::Finding finding = KitchenController::RecordResult(4, level, 0);
    EXPECT_FALSE(finding.isNew);
    EXPECT_TRUE(finding.completesLevel);
    EXPECT_TRUE(PrefInfo::isDoneLevel(4));
    EXPECT_EQ(PrefInfo::GetProgressLevel(4), 3);
}

TEST_F(KitchenRulesTest, TheHintAimsAtTheLastResultNotFound) {
    const LevelLeftRight level = Level();
    // Finding result 2 first makes 1 the last one left, ahead of 0.
    KitchenController::RecordResult(5, level, 2);
    // Result 1 is the last unfound one; either of its paths, and -1 for the step that does not matter.
    for (int draw = 0; draw < 8; ++draw) {
        // The path may be either "1,1" or "0,1", so it is asked for several times and its first
        // step is left unchecked. Both paths end in 1.
        const std::vector<int> path = KitchenController::HintPath(5, level);
        ASSERT_EQ(path.size(), 3);
        EXPECT_EQ(path[1], -1);
        EXPECT_EQ(path[2], 1);
    }
    KitchenController::RecordResult(5, level, 1);
    KitchenController::RecordResult(5, level, 0);
    EXPECT_TRUE(KitchenController::HintPath(5, level).empty());
}

/// A level table that breaks one of the rules the kitchen relies on.
class LevelTableTest : public EngineTest {
protected:
    static constexpr const char* kPicture = "play/kitchen/sundae/icon";

    /// `@` in `level` stands for a picture.
    std::string Problem(std::string level) {
        // The level's own opening brace is cut off and put back in front of the two icons that a
        // level needs, so the cases can leave them out.
        level = "{normalIcon: @, lockIcon: @, " + level.substr(1);
        for (size_t at = level.find('@'); at != std::string::npos; at = level.find('@', at)) {
            // The path holds no @, so searching again from the same place cannot find the text
            // just put in.
            level.replace(at, 1, kPicture);
        }
        try {
            Build("DataManager: {level: [" + level + "]}");
        } catch (const DataError& error) {
            return error.what();
        }
        // An empty string means that the table was accepted.
        return "";
    }
};

TEST_F(LevelTableTest, EveryPathLeadsToAResultThatCanBeReached) {
    const std::string kIcon = kPicture;
    const std::string steps = "steps: [{isImportant: true, option: [{id: 0, asset: @}, {id: 1, asset: @}]}]";
    const std::string twoPrizes = "prize: [{type: toppin, id: 0}, {type: toppin, id: 1}]";
    // The steps offer options 0 and 1, so the id '2' is made by no picks. The fourth case has five
    // default pictures and two steps, seven in all, one over the limit. Steps that are not
    // important leave a single empty path, which ids: [''] covers, so the last two cases break
    // only the rule they name.
    const struct {
        std::string level;
        std::string problem;
    } cases[] = {
        {"{" + steps + ", result: [{sprite: @, ids: ['0']}, {sprite: @, ids: ['0']}], " + twoPrizes + "}",
         "cannot be reached"},
        {"{" + steps + ", result: [{sprite: @, ids: ['0']}], prize: [{type: toppin, id: 0}]}", "'1' lead to no result"},
        {"{" + steps + ", result: [{sprite: @, ids: ['0', '1']}, {sprite: @, ids: ['2']}], " + twoPrizes + "}",
         "'2', which no picks make"},
        {"{defaultItems: [" + kIcon + ", " + kIcon + ", " + kIcon + ", " + kIcon + ", " + kIcon +
             "], steps: [{option: [{id: 0, asset: @}]}, {option: [{id: 0, asset: @}]}], result: [{sprite: @, ids: "
             "['']}], "
             "prize: [{type: toppin, id: 0}]}",
         "at most 6 pictures"},
        {"{steps: [{option: [{id: 0, asset: @}, {id: 1, asset: @}, {id: 2, asset: @}, {id: 3, asset: @}]}], result: "
         "[{sprite: @, ids: ['']}], prize: [{type: toppin, id: "
         "0}]}",
         "one to three options"},
    };
    for (const auto& [level, problem] : cases) {
        EXPECT_THAT(Problem(level), testing::HasSubstr(problem)) << level;
    }
}

TEST_F(LevelTableTest, EachResultWinsItsOwnKitchenItemOfThePrizeType) {
    // Left open after "prize: "; each case adds its list and then the closing brackets.
    const std::string level =
        "{normalIcon: @, lockIcon: @, steps: [{isImportant: true, option: [{id: 0, asset: @}, {id: 1, asset: @}]}], "
        "result: [{sprite: @, ids: ['0']}, {sprite: @, ids: ['1']}], prizeID: 2, prizeName: Tray, prize: ";
    // Topping 0 is not a kitchen item, while 1 and 2 are. The cup in the last case is one too, so
    // that case fails only because its type is 0 and the level's prizeID is 2.
    const struct {
        std::string prizes;
        std::string problem;
    } cases[] = {
        {"[{type: toppin, id: 1}, {type: toppin, id: 2}]", ""},
        {"[{type: toppin, id: 0}, {type: toppin, id: 2}]", "needs isKitchen"},
        {"[{type: toppin, id: 1}, {type: toppin, id: 1}]", "another result wins already"},
        {"[{type: toppin, id: 1}, {type: cup, id: 0}]", "flies to the tab of type 2"},
    };
    for (const auto& [prizes, problem] : cases) {
        std::string yaml =
            "DataManager: {cupData: {atlas: play/drink/cups, data: [{id: 0, iconName: tall-icon, isKitchen: true}]}, "
            "toppinData: {atlas: play/drink/toppings, data: [{id: 0, iconName: ice-icon}, {id: 1, iconName: "
            "pearl-icon, isKitchen: true}, {id: 2, iconName: lemon-icon, isKitchen: true}]}, level: [";
        yaml += level;
        yaml += prizes;
        yaml += "}]}";
        for (size_t at = yaml.find('@'); at != std::string::npos; at = yaml.find('@', at)) {
            yaml.replace(at, 1, kPicture);
        }
        std::string found;
        try {
            // Check compares the prizes with the item tables, so it runs once the whole manager is
            // built. Either call may throw.
            Build(yaml).Require<DataManager>().Check();
        } catch (const DataError& error) {
            found = error.what();
        }
        // Each string contains the empty one, so a substring match would pass on any error; the
        // accepted case needs an exact comparison.
        if (problem.empty()) {
            EXPECT_EQ(found, "") << prizes;
        } else {
            EXPECT_THAT(found, testing::HasSubstr(problem)) << prizes;
        }
    }
}

}  // namespace
}  // namespace slurpkin
