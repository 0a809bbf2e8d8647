/*
 * Spins the two older wheels to their end and compares what was paid with what the picture shows
 * under the pointer. UnderPointer finds the winning prize or lane from its rotation alone,
 * independently of the panel's own result, and the balances are read before and after the spin.
 * The draw list and the lane arithmetic are also checked without a scene. Saved spin times and the
 * scripted clock decide whether a spin is free, so tests change them and then let the panel look
 * again.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "app/ScriptedServices.h"
#include "core/saved/PrefInfo.h"
#include "core/wallet/CoinManager.h"
#include "daily/wheels/older/SpinLane.h"
#include "daily/wheels/older/SpinPanel.h"
#include "daily/wheels/older/SpinPanelOld.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

namespace slurpkin {
namespace {

/// How far a child of the wheel is turned from straight up, in -180..180.
float OffUpright(const GameObject& object) {
    // fmod keeps the sign and leaves less than one full turn, so a single correction is enough:
    // 350 becomes -10, and -350 becomes 10.
    float off = std::fmod(object.Rotation(), 360.0f);
    if (off > 180) off -= 360;
    if (off < -180) off += 360;
    return off;
}

/// The object of that name whose turn is closest to straight up: the one under the pointer.
const GameObject& UnderPointer(const GameObject& root, const std::string& prefix, int count) {
    // Needs a count of at least 1 and a child for every index, named by the prefix and a number
    // from 0. On a tie the lower index wins.
    const GameObject* best = nullptr;
    for (int i = 0; i < count; ++i) {
        const GameObject* each = root.Find(prefix + std::to_string(i));
        if (best == nullptr || std::abs(OffUpright(*each)) < std::abs(OffUpright(*best))) best = each;
    }
    return *best;
}

class OlderWheelsTest : public EngineTest {
protected:
    // A lane counts as lit by its picture: its ground must show the very sprite that the library
    // holds under the lit key.
    static bool IsLit(const GameObject& lane) {
        return lane.Find("ground")->Require<Image>().sprite ==
               SpriteLibrary::Get().Find("daily/wheels/older/art/laneLit");
    }
    static int LitLanes(const GameObject& dial) {
        int count = 0;
        for (int i = 0; i < 8; ++i) count += IsLit(*dial.Find("lane" + std::to_string(i))) ? 1 : 0;
        return count;
    }

    template <class T>
    T& Open(const std::string& key) {
        // The wallet is built along with the canvas, before the panel, so CoinManager::Instance
        // exists when the panel is set up and when balances are read. Init comes before SetUp, and
        // two frames then let the panel settle.
        GameObject& canvas = Build("{Canvas: {}, children: [{name: wallet, CoinManager: {}}]}");
        T& panel = Build("{use: " + key + "}", &canvas).template Require<T>();
        panel.Init();
        panel.SetUp();
        RunFrames(2);
        return panel;
    }

    static int Balance(Currency currency) {
        switch (currency) {
            case Currency::Gold:
                return CoinManager::Instance->currentCoin();
            case Currency::Gem:
                return CoinManager::Instance->currentGem();
            // Any other currency reads the hints too, so a caller must keep Skin away from here.
            default:
                return CoinManager::Instance->currentHint();
        }
    }

    // Its clock is the one behind Now(), so setting it moves a test to another hour or day.
    ScriptedServices services;
};

TEST(OlderWheelsDrawTest, EachPrizeIsDrawnAsOftenAsItsWeightRoundedUp) {
    // Each entry is a prize and its weight. Rounding up gives 0 + 65 + 1 + 10 + 20 + 5 = 101
    // entries, so a weight of 0.2 still gets one, while a weight of 0 gets none.
    const std::vector<WeightedValue> weights = {{1, 0}, {2, 64.8f}, {3, 0.2f}, {4, 10}, {5, 20}, {6, 5}};
    const std::vector<int> list = SpinPanelOld::DrawList(weights);
    ASSERT_EQ(list.size(), 101u);
    // Prize 1 is never drawn; prize 3 has one chance in 101.
    const std::map<int, int> copies = {{1, 0}, {2, 65}, {3, 1}, {4, 10}, {5, 20}, {6, 5}};
    for (const auto& [prize, count] : copies) EXPECT_EQ(std::ranges::count(list, prize), count) << prize;
    // The index is the place in the table of weights, not in the draw list: prize 1 has one
    // although it is never drawn, and an unknown prize gives -1.
    for (const auto& [prize, index] : std::map<int, int>{{1, 0}, {3, 2}, {6, 5}, {7, -1}})
        EXPECT_EQ(SpinPanelOld::IndexOfPrize(weights, prize), index) << prize;
}

TEST(OlderWheelsDrawTest, TheLaneUnderTheArrowFollowsTheAngleAndWraps) {
    // Eight lanes are 45 degrees wide and centred on their angles, so lane 0 ends at 22.5, which
    // already belongs to lane 1. From 337.5 on the count wraps to 0. Whole turns fall away: -1000
    // + 1080 = 80, which is nearest to lane 2 at 90.
    const std::pair<float, int> angles[] = {{0, 0},      {22.4f, 0},  {22.5f, 1}, {45, 1},   {180, 4},
                                            {337.4f, 7}, {337.5f, 0}, {359, 0},   {-10, 0},  {-22.6f, 7},
                                            {-45, 7},    {-315, 1},   {810, 2},   {-1000, 2}};
    for (const auto& [angle, lane] : angles) EXPECT_EQ(SpinPanel::LaneUnderArrow(angle, 8), lane) << angle;
    // With six lanes of 60 degrees, 100 is nearer to 120 than to 60.
    EXPECT_EQ(SpinPanel::LaneUnderArrow(100, 6), 2);
}

TEST_F(OlderWheelsTest, TheGemWheelPaysThePrizeThatStopsUnderItsPointer) {
    auto& panel = Open<SpinPanelOld>("daily/wheels/older/SpinPanelOld");
    const GameObject& face = *panel.Object().Find("face");
    std::map<int, int> paid;
    for (int spin = 0; spin < 12; ++spin) {
        // A new day's free spin each time.
        Prefs::DeleteKey("LastSpin");
        // SetUp has to follow the deleted key, since it is what makes the panel offer the free
        // spin again.
        panel.SetUp();
        const int hints = CoinManager::Instance->currentHint();
        panel.OnClickFreeSpin();
        RunFor(15.5f);
        ASSERT_FALSE(panel.IsSpinning()) << spin;
        const GameObject& prize = UnderPointer(face, "prize", 6);
        EXPECT_LT(std::abs(OffUpright(prize)), 0.01f) << "the wheel stopped between prizes";
        const std::string label = prize.GetInChildren<Text>()->GetText();
        // This wheel pays in hints, so their increase must equal the number on the label under the
        // pointer.
        const int won = CoinManager::Instance->currentHint() - hints;
        EXPECT_EQ(label, "x" + std::to_string(won)) << spin;
        ++paid[won];
    }
    // The least likely prize of all, and the one that is never drawn, did not come up; others did.
    EXPECT_FALSE(paid.contains(3));
    // At least two different prizes in twelve spins show that the wheel does not keep stopping at
    // the same one.
    EXPECT_GE(paid.size(), 2u);
}

TEST_F(OlderWheelsTest, ASecondFreeGemSpinOnTheSameDayIsOfferedOnlyForAVideo) {
    auto& panel = Open<SpinPanelOld>("daily/wheels/older/SpinPanelOld");
    const GameObject& free = *panel.Object().Find("free");
    const GameObject& video = *panel.Object().Find("video");
    ASSERT_TRUE(free.ActiveSelf());
    panel.OnClickFreeSpin();
    RunFor(15.5f);
    EXPECT_FALSE(free.ActiveSelf());
    EXPECT_TRUE(video.ActiveSelf());
    // Opened again the same day, and after midnight.
    panel.SetUp();
    EXPECT_FALSE(free.ActiveSelf());
    EXPECT_TRUE(video.ActiveSelf());
    // The clock moves just to the start of the next date, not by 24 hours: this wheel's free spin
    // returns with the calendar day.
    services.clock.Set(Now().Date().AddDays(1));
    panel.SetUp();
    EXPECT_TRUE(free.ActiveSelf());
    EXPECT_FALSE(video.ActiveSelf());
}

TEST_F(OlderWheelsTest, TheWheelOfLanesPaysTheLaneUnderItsArrow) {
    auto& panel = Open<SpinPanel>("daily/wheels/older/SpinPanel");
    const GameObject& dial = *panel.Object().Find("dial");
    for (int spin = 0; spin < 10; ++spin) {
        // Two days ago is more than the full day that this wheel waits, so every round starts with
        // a free spin.
        PrefInfo::SetLastSpinTime(Now().AddDays(-2));
        panel.SetUp();
        const std::map<Currency, int> before = {{Currency::Gold, Balance(Currency::Gold)},
                                                {Currency::Gem, Balance(Currency::Gem)},
                                                {Currency::Hint, Balance(Currency::Hint)}};
        panel.Spin();
        EXPECT_FALSE(panel.CanSpin());
        RunFor(12);
        ASSERT_TRUE(panel.CanSpin()) << spin;
        const GameObject& lane = UnderPointer(dial, "lane", 8);
        const RewardData& won = panel.CurrentResult();
        EXPECT_EQ(lane.Find("text")->Require<Text>().GetText(), SpinLane::RewardText(won)) << spin;
        // A hero changes no balance, and the map holds no entry for Skin, so at() would throw for
        // it.
        if (won.currency != Currency::Skin) {
            EXPECT_EQ(Balance(won.currency) - before.at(won.currency), won.amount) << spin;
            EXPECT_TRUE(panel.Object().Find("double")->ActiveSelf());
        }
        // The prize's lane stays lit.
        EXPECT_TRUE(IsLit(lane)) << spin;
        // One lane is lit at a time, also once the lights run round again.
        EXPECT_EQ(LitLanes(dial), 1) << spin;
        // Declining the doubled prize sends the lights round again, and 1.3 s later one lane must
        // still be lit.
        panel.ChooseNo();
        RunFor(1.3f);
        EXPECT_EQ(LitLanes(dial), 1) << spin;
        // A free spin starts the day's wait.
        EXPECT_FALSE(SpinPanel::IsFreeSpinReady());
    }
    const Text& wait = panel.Object().Find("wait")->Require<Text>();
    services.clock.Set(Now() + TimeSpan::FromHours(5.5) + TimeSpan::FromSeconds(15));
    RunFor(1.1f);
    // The wait is 24 hours from the last free spin: 24:00:00 - 5:30:15 = 18:29:45. The 1.1 s
    // before it give the text time to be written anew.
    EXPECT_EQ(wait.GetText(), "Free Spin in\n18:29:45");
    // Once the day is up the text goes, and the free spin takes the video's place.
    panel.ChooseNo();
    // Together with the earlier jump this makes 24:30:15, just past the day.
    services.clock.Set(Now().AddHours(19));
    RunFor(1.1f);
    EXPECT_EQ(wait.GetText(), "");
    EXPECT_TRUE(panel.Object().Find("free")->ActiveSelf());
    EXPECT_FALSE(panel.Object().Find("video")->ActiveSelf());
}

TEST_F(OlderWheelsTest, AHeroIsRecordedWhenWonAndOfferedAsCoinsOnceOwned) {
    // For Skin the amount is the hero's number, not a quantity. The payment comes before the panel
    // is opened, because the lanes' texts then depend on whether the hero is owned.
    SpinPanel::Pay({.amount = 7, .currency = Currency::Skin});
    EXPECT_TRUE(PrefInfo::IsUnlocked(7, 0));
    auto& panel = Open<SpinPanel>("daily/wheels/older/SpinPanel");
    constexpr int kLanes = 8;
    std::vector<std::string> texts;
    texts.reserve(kLanes);
    for (int i = 0; i < kLanes; ++i)
        texts.push_back(panel.Object().Find("lane" + std::to_string(i))->Find("text")->Require<Text>().GetText());
    EXPECT_EQ(std::ranges::count(texts, "Free Hero"), 0);
    // Exactly one lane offers the coins, in the place of the hero.
    EXPECT_EQ(std::ranges::count(texts, "+1000<sprite=0>"), 1);
}

TEST_F(OlderWheelsTest, TheNoticeShowsWhileADayHasPassedSinceTheLastFreeSpin) {
    GameObject& button = Build("{SpinNoticeCheck: {noticeObj: $dot}, children: [{name: dot}]}");
    const GameObject& dot = *button.Find("dot");
    // Never spun: the first read counts the last spin a day ago.
    EXPECT_TRUE(dot.ActiveSelf());
    // The limit is inclusive: exactly 24 hours shows the dot, 23.99 does not. The expected states
    // alternate, so a dot left over from the case before would fail.
    const std::pair<double, bool> cases[] = {{23.99, false}, {24, true}, {0, false}, {30, true}};
    for (const auto& [hoursAgo, shown] : cases) {
        PrefInfo::SetLastSpinTime(Now().AddHours(-hoursAgo));
        // Switching the button off and on makes the check run again with the new time.
        button.SetActive(false);
        button.SetActive(true);
        EXPECT_EQ(dot.ActiveSelf(), shown) << hoursAgo;
    }
}

}  // namespace
}  // namespace slurpkin
