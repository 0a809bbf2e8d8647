/*
 * Checks how a login gift's card looks and whether it can be claimed, for the combinations of
 * received, receivable and today. Card builds a small card whose three states have different
 * pictures, SetUp puts it into a state, and the static helpers read the result back from the named
 * children. Frames are run in between because the pulse of today's gift changes the card's scale
 * over time.
 */
#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

#include "daily/login/DailyRewardButton.h"
#include "daily/login/RewardData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

class DailyRewardButtonTest : public EngineTest {
protected:
    // The sprites tell the states apart: coin for today's gift, ticket for a taken one, video for
    // the others. The labels start as "-", so a text that SetUp failed to write would be noticed.
    // The card child serves as both panel picture and claim button.
    DailyRewardButton& Card() {
        GameObject& object = Build(R"({
            DailyRewardButton: {icon: $icon, rewardText: $reward, dayText: $day, receiveObj: $mark, panelImg: $card,
                                claimBtn: $card, currentSprite: ui/icons/coin, lockSprite: ui/icons/ticket,
                                unlockSprite: ui/icons/video},
            children: [
              {name: card, Image: {sprite: ui/icons/video}, Button: {}},
              {name: icon, Image: {sprite: ui/icons/coin}},
              {name: reward, use: ui/Label, with: {text: "-"}},
              {name: day, use: ui/Label, with: {text: "-"}},
              {name: mark, Image: {sprite: ui/icons/coin}}]})");
        return object.Require<DailyRewardButton>();
    }

    static std::string TextOf(const DailyRewardButton& card, const char* name) {
        return card.Object().Find(name)->Require<Text>().GetText();
    }
    static const Sprite& CardSprite(const DailyRewardButton& card) {
        return card.Object().Find("card")->Require<Image>().sprite;
    }
    static bool Claimable(const DailyRewardButton& card) {
        return card.Object().Find("card")->Require<Button>().interactable;
    }
    static bool Marked(const DailyRewardButton& card) { return card.Object().Find("mark")->ActiveSelf(); }
};

TEST_F(DailyRewardButtonTest, TodaysGiftPulsesAndACharacterIsAFreeHero) {
    DailyRewardButton& card = Card();
    // The flags are canReceive, didReceive and isToday, followed by the day's number.
    card.SetUp({1, Currency::Skin, {}, 0}, true, false, true, 3);
    EXPECT_EQ(TextOf(card, "reward"), "Free Hero");
    EXPECT_EQ(TextOf(card, "day"), "Day 3");
    EXPECT_EQ(CardSprite(card).Key(), "ui/icons/coin");
    EXPECT_TRUE(Claimable(card));
    EXPECT_FALSE(Marked(card));
    // A quarter of the pulse's turn after its first frame, the card stands a fifteenth larger.
    RunFrames(16);
    // The pulse adds 1/15 at this point, about 0.067, and both axes have to grow alike.
    EXPECT_NEAR(card.Object().LocalScale().x, 1 + 1.0f / 15, 1e-3f);
    EXPECT_EQ(card.Object().LocalScale().x, card.Object().LocalScale().y);
}

TEST_F(DailyRewardButtonTest, OnlyTodaysGiftCanBeTakenAndATakenOneIsMarked) {
    DailyRewardButton& card = Card();
    struct Case {
        bool canReceive, didReceive, isToday;
        const char* sprite;
        bool marked;
    };
    // A taken gift shows the ticket and the mark whether or not it is today's. Without isToday,
    // canReceive makes no difference: both untaken rows look the same.
    const Case cases[] = {
        {false, true, false, "ui/icons/ticket", true},   // taken on an earlier day
        {false, true, true, "ui/icons/ticket", true},    // taken today
        {true, false, false, "ui/icons/video", false},   // waiting, but not today's
        {false, false, false, "ui/icons/video", false},  // still to come
    };
    for (const Case& each : cases) {
        // After a pulsing day, so that each look is seen to stop the pulse and stand the card straight.
        card.SetUp({5, Currency::Hint, {}, 0}, true, false, true, 1);
        RunFrames(10);
        card.SetUp({5, Currency::Hint, {}, 0}, each.canReceive, each.didReceive, each.isToday, 2);
        RunFrames(10);
        EXPECT_EQ(TextOf(card, "reward"), "+5");
        EXPECT_EQ(CardSprite(card).Key(), each.sprite);
        EXPECT_EQ(Marked(card), each.marked) << each.sprite;
        // None of the four cases is both untaken and today's, so the button stays off throughout.
        EXPECT_FALSE(Claimable(card));
        // Compared exactly, since a pulse that was still running would leave the scale slightly
        // off 1.
        EXPECT_EQ(card.Object().LocalScale().x, 1);
    }
}

// The plainest cell of a gift row counts its days from 1.
TEST_F(DailyRewardButtonTest, APlainCellNamesItsDayAndItsGems) {
    GameObject& cell = Build(R"({
        GroupDailyReward: {dayText: $day, rewardText: $reward},
        children: [{name: day, use: ui/Label, with: {text: "-"}}, {name: reward, use: ui/Label, with: {text: "-"}}]})");
    for (const auto& [id, gems, day, reward] : {std::tuple{0, 25, "Day 1", "x25"}, {6, 100, "Day 7", "x100"}}) {
        // The id counts from 0, so id 6 is "Day 7". Both cases use one cell, so the second Setup
        // must overwrite the first one's texts.
        cell.Require<GroupDailyReward>().Setup(id, gems);
        EXPECT_EQ(cell.Find("day")->Require<Text>().GetText(), day);
        EXPECT_EQ(cell.Find("reward")->Require<Text>().GetText(), reward);
    }
}

}  // namespace
}  // namespace slurpkin
