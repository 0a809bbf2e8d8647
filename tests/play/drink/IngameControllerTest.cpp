/*
 * Drives the creature of the drink scene and reads its state back from the skeleton: which
 * animation a track plays and which sprite a slot shows. Body movements and emotions run on
 * separate tracks, so both can be checked at once. Animations and moves need simulated time, so
 * most tests give an order, run some frames and then look. Sounds, game data and a counting
 * vibrator are set up around the scene, and the saved play count shows whether a drink was
 * counted.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "core/saved/PrefInfo.h"
#include "core/sound/SoundTest.h"
#include "engine/skeleton/Rig.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/Vibrator.h"
#include "play/drink/IngameController.h"
#include "play/drink/MonsterSoundController.h"
#include "play/drink/SpawnController.h"

namespace slurpkin {
namespace {

// The skeleton's track for emotions; the body plays on track 0.
constexpr int kEmotions = 1;
/// Enough for a build to land.
constexpr int kBuildFrames = 30;

/// Counts the taps that the game asks for.
class CountingVibrator final : public Vibrator {
public:
    bool HasVibrator() override { return true; }
    void Vibrate(int /*milliseconds*/) override {}
    void Vibrate(const std::vector<int>& /*pattern*/, int /*repeat*/) override {}
    // Records impacts and nothing else, so the plain vibration calls leave no trace in the list.
    void Play(Impact impact) override { impacts.push_back(impact); }
    void Cancel() override {}

    std::vector<Impact> impacts;
};

class IngameControllerTest : public SoundTest {
protected:
    IngameControllerTest() {
        Instantiate({"play/drink/MonsterSoundController"});
        Instantiate({"core/data/DataManager"});
        creature.ShowAll();
        // One frame lets the freshly built scene start before a test looks at it.
        RunFrames(1);
    }

    const std::string& Emotion() const { return skeleton.CurrentAnimation(kEmotions); }
    const std::string& Body() const { return skeleton.CurrentAnimation(0); }
    /// The sprite that a slot of the creature shows now.
    std::string Shows(std::string_view slot) const {
        // A slot that shows nothing gives a null attachment, reported as empty text.
        const Attachment* shown = skeleton.ShownAttachment(skeleton.FindSlot(slot));
        return shown ? shown->sprite : std::string();
    }

    CountingVibrator vibrator;
    Provided<Vibrator> providedVibrator{vibrator};
    // Declared after the vibrator, so that one is in place before the scene is built, and before
    // the skeleton, which is looked up inside it.
    IngameController& creature = Instantiate({"play/drink/DrinkScene"}).Require<IngameController>();
    Skeleton& skeleton = *creature.Object().GetInChildren<Skeleton>();
};

TEST_F(IngameControllerTest, TheBlorvexComesInTheFamilyOfTheBuild) {
    EXPECT_EQ(creature.GetSkinName(0), "minty");
    // A number below the range counts as 0.
    EXPECT_EQ(creature.GetSkinName(-4), "minty");
    EXPECT_EQ(creature.GetSkinName(20), "birdie");
    EXPECT_EQ(creature.GetSkinName(6), "cat/blorvex");
    creature.isIOS = true;
    EXPECT_EQ(creature.GetSkinName(6), "pink/blorvex");

    // The build is looked at during the change, so flipping isIOS shows no effect until ChangeSkin
    // runs again.
    creature.ChangeSkin(6);
    EXPECT_EQ(Shows("body"), "play/drink/creature/blorvexPink/body");
    creature.isIOS = false;
    creature.ChangeSkin(6);
    EXPECT_EQ(Shows("body"), "play/drink/creature/blorvex/body");
}

TEST_F(IngameControllerTest, AChangeOfCharacterKeepsTheStraw) {
    EXPECT_EQ(Shows("straw"), "");
    creature.SetStraw(3);
    EXPECT_EQ(Shows("straw"), "play/drink/creature/straws/straw_heart");
    creature.ChangeSkin(4);
    EXPECT_EQ(Shows("body"), "play/drink/creature/pig/body");
    EXPECT_EQ(Shows("straw"), "play/drink/creature/straws/straw_heart");
    creature.Clear();
    EXPECT_EQ(Shows("straw"), "");
}

TEST_F(IngameControllerTest, TheStrawKeepsToItsPlaceInALandingCupAndVisitsTheMouthOnce) {
    GameObject& straw = *creature.Object().Find("overrideStraw");
    GameObject& cup = Build("children: [{name: idle, at: [0.2, 0.1], rotation: -12}, {name: finish, at: [0, 0.5]}]");
    cup.SetPosition({0, 1});
    // The straw is given its place while the cup is still at height 1. After the cup lands at
    // -0.9, the place is at -0.9 + 0.1 = -0.8, and the straw must be there, not at the old 1.1.
    creature.SetStrawPos(*cup.Find("idle"), true);
    cup.SetPosition({0, -0.9f});
    RunFrames(1);
    EXPECT_TRUE(straw.ActiveSelf());
    EXPECT_NEAR(straw.Position().y, -0.8f, 1e-4f);
    EXPECT_NEAR(straw.Rotation(), -12, 1e-3f);

    // The mouth's place is at -0.9 + 0.5 = -0.4. The straw reaches it within a quarter of a second
    // and is back at its first place, tilt included, about four seconds later.
    creature.SetStrawPos(*cup.Find("finish"), false);
    RunFor(0.25f);
    EXPECT_NEAR(straw.Position().y, -0.4f, 1e-4f);
    RunFor(3.9f);
    EXPECT_NEAR(straw.Position().y, -0.8f, 1e-4f);
    EXPECT_NEAR(straw.Rotation(), -12, 1e-3f);
}

TEST_F(IngameControllerTest, TheEndingFollowsTheDrink) {
    using Ending = IngameController::Ending;
    // The rows fix the precedence: a loss beats everything and has no first animation, purple
    // beats ice, and ice from 10 on beats the character's own ending. The pair 9 and 10 marks that
    // limit.
    const struct {
        bool isWin;
        bool isPurple;
        int ice;
        std::string prefix;
        Ending ending;
    } cases[] = {
        {true, false, 0, "", {"spew", "win"}},
        {true, false, 9, "giant/", {"giant/spew", "giant/win"}},
        {true, false, 10, "giant/", {"spew_frozen", "win_frozen"}},
        {true, true, 10, "", {"spew_die", "win_die"}},
        {false, true, 10, "cat/", {"", "emo/angry2"}},
    };
    for (const auto& [isWin, isPurple, ice, prefix, ending] : cases) {
        EXPECT_EQ(IngameController::ChooseEnding(isWin, isPurple, ice, prefix), ending) << prefix << ice;
    }
    EXPECT_EQ(creature.GetName(0), "");
    EXPECT_EQ(creature.GetName(3), "giant/");
    EXPECT_EQ(creature.GetName(6), "blorvex/");
    EXPECT_EQ(creature.GetName(7), "");
}

TEST_F(IngameControllerTest, AWonDrinkEndsInTheCharactersOwnWinAndCountsTheDrink) {
    // The saved 3 stands for the character whose name is "giant/", hence the prefix in the endings
    // below.
    Prefs::SetInt("CurrentSelect6", 3);
    creature.Clear();
    creature.SetEmo("happy", false);
    creature.SetFinish(false, true);
    // Finishing clears the happy emotion at once, so it does not play on over the drinking.
    EXPECT_EQ(Emotion(), "");
    EXPECT_EQ(Body(), "drink");
    RunFor(3.7f);
    EXPECT_EQ(Body(), "giant/spew");
    RunFor(1.5f);
    EXPECT_EQ(Body(), "giant/win");
    // The count starts at 1, as the lost challenge below shows, so this drink added one.
    EXPECT_EQ(PrefInfo::GetPlayTimes(), 2);
    EXPECT_EQ(vibrator.impacts, std::vector{Vibrator::Impact::Medium});
}

TEST_F(IngameControllerTest, ALostChallengeSulksAndCountsNothing) {
    creature.SetFinish(true, false);
    RunFor(3.7f);
    // The drinking leads straight to the sulk, since a lost ending has no animation in between.
    EXPECT_EQ(Body(), "emo/angry2");
    EXPECT_EQ(PrefInfo::GetPlayTimes(), 1);
}

TEST_F(IngameControllerTest, FiveToppingsPleaseItAndThirteenMakeItGreedy) {
    const SpawnController& drink = creature.Object().Require<SpawnController>();
    // Goes through OnClick as a player's tap does, then waits until the build has landed.
    const auto pick = [this](TypeItems type, int id) {
        creature.OnClick(DataManager::Instance->GetItem(ToInt(type), id));
        RunFrames(kBuildFrames);
    };
    // The bowl, which holds more than twelve.
    pick(TypeItems::cup, 2);
    pick(TypeItems::liquid, 0);
    // A topping that bounces out of sight no longer counts, so the count is the drink's.
    std::set<int> seen;
    // A topping that bounces out makes a pick count for nothing, so there may be more picks than
    // toppings; 20 ends the loop if too many are lost.
    for (int picks = 0; drink.GetListToppin() < 13 && picks < 20; ++picks) {
        // Waits for the last reaction to end, because one that still plays could block the next
        // and be mistaken for it.
        for (int frame = 0; frame < 600 && !skeleton.IsTrackFree(kEmotions); ++frame) RunFrames(1);
        pick(TypeItems::toppin, picks % 2);
        const int count = drink.GetListToppin();
        seen.insert(count);
        if (count < 5) {
            EXPECT_EQ(Emotion(), "emo/sad") << count;
        } else if (count > 12) {
            EXPECT_EQ(Emotion(), "emo/hehe") << count;
        } else {
            EXPECT_THAT(Emotion(), testing::AnyOf("emo/happy", "emo/shy")) << count;
        }
    }
    // Both sides of both limits must have been seen, 4 and 5 as well as 12 and 13, or the checks
    // above would have missed a limit.
    EXPECT_TRUE(seen.contains(4) && seen.contains(5) && seen.contains(12) && seen.contains(13));
}

TEST_F(IngameControllerTest, AReactionDoesNotCutOffWhatItMayNotReplace) {
    int sounds = 0;
    const auto count = [&sounds] { ++sounds; };
    // The callback counts how often an emotion is really taken up: once here, and not for the
    // refused call below.
    creature.SetEmo("stubborn", false, "envious", count);
    RunFrames(20);
    EXPECT_EQ(Emotion(), "emo/stubborn");
    creature.SetEmo("stubborn", false, {}, count);
    creature.PlayClickBtnEmoji();
    EXPECT_EQ(Emotion(), "emo/stubborn");
    EXPECT_EQ(sounds, 1);

    // Over the nag, which it may replace, and once the track is free again.
    creature.SetEmo("envious", true);
    RunFrames(20);
    creature.PlayClickBtnEmoji();
    EXPECT_EQ(Emotion(), "emo/thoughtful");
    RunFor(2.2f);
    EXPECT_EQ(Emotion(), "");
    // The track is free by now, so the emotion starts and the count rises to 2.
    creature.SetEmo("sad", false, "envious", count);
    RunFrames(1);
    EXPECT_EQ(Emotion(), "emo/sad");
    EXPECT_EQ(sounds, 2);
}

TEST_F(IngameControllerTest, ResettingTheWaitEndsANagThatPlays) {
    creature.SetEmo("envious", true);
    RunFrames(20);
    // Ends the nag, though not within the same frame: the track gets 0.2 seconds to become free.
    creature.ClearWaitAnim();
    RunFor(0.2f);
    EXPECT_TRUE(skeleton.IsTrackFree(kEmotions));

    creature.SetEmo("sad", false);
    RunFrames(5);
    // An emotion that is no nag must survive the same call.
    creature.ClearWaitAnim();
    EXPECT_EQ(Emotion(), "emo/sad");
}

TEST_F(IngameControllerTest, TheCreatureMovesOnlyWhenItIsNotInPlace) {
    int calls = 0;
    // Already in place, so the callback comes at once, with no frame run. Adding `done` counts the
    // calls that report true.
    creature.SetToDIYPos([&calls](bool done) { calls += done; });
    EXPECT_EQ(calls, 1);

    creature.SetToLRPos([&calls](bool done) { calls += done; });
    RunFor(0.45f);
    EXPECT_EQ(calls, 2);
    // Whatever the move did to the creature's opacity, it must end fully visible.
    EXPECT_EQ(skeleton.color.a, 1);
    // The kitchen's place alone has its own scale.
    const GameObject& kitchenPlace = *creature.Object().Find("kitchenTransform");
    EXPECT_FLOAT_EQ(skeleton.Object().LocalScale().x, kitchenPlace.LocalScale().x);
    EXPECT_NE(kitchenPlace.LocalScale().x, 1);

    creature.SetToDIYPos([&calls](bool done) { calls += done; });
    // At 0.15 seconds the move is still under way and must not have reported; at 0.45 it has.
    RunFor(0.15f);
    EXPECT_EQ(calls, 2);
    RunFor(0.3f);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(skeleton.Object().LocalScale().x, 1);
}

TEST_F(IngameControllerTest, AnInterfaceBlorvexTurnsPinkOnlyInTheIOSBuild) {
    // The pig is the control: its skin must stay the same in both builds.
    const std::string picture =
        "children:\n"
        "  - {name: blorvex, Skeleton: {rig: play/drink/creature, skin: cat/blorvex, onCanvas: true}, GraphicUIAnim: "
        "{}}\n"
        "  - {name: pig, Skeleton: {rig: play/drink/creature, skin: pig, onCanvas: true}, GraphicUIAnim: {}}\n";
    const auto skins = [this](GameObject& root) {
        // Gives the new components a frame to choose their skins before these are read.
        RunFrames(1);
        return root.Find("blorvex")->Require<Skeleton>().GetSkin().name + " " +
               root.Find("pig")->Require<Skeleton>().GetSkin().name;
    };
    EXPECT_EQ(skins(Build(picture)), "cat/blorvex pig");
    // The picture is built again after the switch, so the new components start under the other
    // build.
    creature.isIOS = true;
    EXPECT_EQ(skins(Build(picture)), "pink/blorvex pig");
}

}  // namespace
}  // namespace slurpkin
