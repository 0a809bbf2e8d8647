/*
 * Tests the tools that play and check the game: how a script line is split, how the player tells a
 * failed check from a faulty script, and what the asset check reports. The player's test runs one
 * game through lines that must succeed, then feeds it lines that must throw.
 */
#include <gmock/gmock.h>

#include "playtest/AssetCheck.h"
#include "playtest/Player.h"
#include "support/EngineTest.h"

namespace slurpkin::playtest {
namespace {

using testing::HasSubstr;

TEST(PlaytestScript, SplitsWordsQuotesAndComments) {
    // The # inside a word or inside quotes is kept, and the one that stands after a space starts
    // the comment. Arguments count from the word after the command.
    const Line line = Line::Parse(R"(  text ItemBtn#2 "two # words" # a comment)");
    ASSERT_EQ(line.words.size(), 3);
    EXPECT_EQ(line.Argument(0).text, "ItemBtn#2");
    EXPECT_EQ(line.Argument(1).text, "two # words");
    EXPECT_THROW(Line::Parse("text A \"open"), BadScript);
}

// A checking line that could not fail would make every scenario worthless.
TEST(PlaytestPlayer, EachCheckFailsWhenItDoesNotHold) {
    AssetStore assets(ShareFolder());
    Game game(assets, {});
    Player player(game);
    for (const char* text :
         {"set Coin 50", "start", "open NewSettingPanel", "see NewSettingPanel", "saved Coin 40..60"}) {
        player.Play(Line::Parse(text));
    }
    // These lines are well formed but untrue. Coin holds the number 50, so 51, the quoted text and
    // none all miss it.
    for (const char* text :
         {"see RatePanel", "gone NewSettingPanel", "saved Coin 51", "saved Coin \"50\"", "saved Coin none",
          "text CoinPanel.dataText 49", "event Never", "tap CoinPanel.dataText"}) {
        EXPECT_THROW(player.Play(Line::Parse(text)), Failure) << text;
    }
    // These lines cannot be carried out at all. An unknown panel belongs here, since a misspelt
    // name would otherwise always count as gone. The last two amounts exceed 2147483647, the
    // largest 32-bit integer.
    for (const char* text : {"dance", "wait", "wait soon", "gone NoSuchPanel", "gone RatePanel.nothing",
                             "ads banner maybe", "set Coin 1e30", "set Coin 99999999999"}) {
        EXPECT_THROW(player.Play(Line::Parse(text)), BadScript) << text;
    }
}

using AssetCheckTest = EngineTest;

TEST_F(AssetCheckTest, ReportsEachBrokenAssetWithItsPlace) {
    assets.AddFile("test/Picture.yaml", "name: a\nImage: {sprite: ui/kit/nothing}");
    assets.AddFile("test/Mover.yaml", "\n\nAnimator: {start: Missing}");
    assets.AddFile("test/list.table.yaml", "[{include: test/nothing}]");
    // The panel that the panels' own test opens is a component of these tests too.
    assets.AddFile("test/NotePanel.yaml", "{NotePanel: {}}");
    const ScriptedServices services;
    // Exactly these three, in this order, so the game's own assets in the same store must give no
    // report.
    EXPECT_THAT(CheckAssets(assets),
                testing::ElementsAre(HasSubstr("test/Mover.yaml:3: "), HasSubstr("test/Picture.yaml:2: "),
                                     HasSubstr("test/list.table.yaml:1: ")));
}

}  // namespace
}  // namespace slurpkin::playtest
