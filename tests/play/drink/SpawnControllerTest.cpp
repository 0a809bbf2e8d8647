/*
 * Picks items on the test stage and checks what the spawner leaves in the scene: one cup, one
 * liquid, one table, and a count of toppings. SetObj gives a task that lands some frames later, so
 * several tests call Clear or HideTable between its start and its landing. Others let the physics
 * run and count the toppings that stay in the cup.
 */
#include <algorithm>

#include "core/saved/PrefInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "play/drink/DrinkStage.h"

namespace slurpkin {
namespace {

using SpawnControllerTest = DrinkStage;

TEST_F(SpawnControllerTest, EachPickReplacesWhatItStoodFor) {
    Pick(TypeItems::cup, 0);
    Pick(TypeItems::liquid, 0);
    Pick(TypeItems::liquid, 3);
    // The cup's second child holds the liquid, so a second flavour has to replace the first there.
    EXPECT_EQ(spawn.Cup()->Child(1).ChildCount(), 1) << "one liquid at a time";
    for (int i = 0; i < 3; ++i) Pick(TypeItems::toppin, i);
    EXPECT_EQ(spawn.GetListToppin(), 3);
    // Set by hand so that the reset to 0 by the next cup can be seen.
    IngameController::Instance->countIce = 2;

    Pick(TypeItems::cup, 2);
    EXPECT_EQ(CupsStanding(), 1);
    EXPECT_FALSE(spawn.hasLiquid());
    EXPECT_EQ(spawn.GetListToppin(), 0) << "the toppings went with the old cup";
    EXPECT_EQ(IngameController::Instance->countIce, 0);

    Pick(TypeItems::table, 0);
    Pick(TypeItems::table, 3);
    // The table hangs beside the background under one parent. The new table must be there once,
    // and the total of two children shows that the old one has gone.
    EXPECT_EQ(std::ranges::count(background.Object().Parent()->Children(), spawn.Table().Get()), 1);
    EXPECT_EQ(background.Object().Parent()->ChildCount(), 2) << "the picture and one table";
    Pick(TypeItems::background, 4);
    EXPECT_EQ(background.sprite.Key(), "play/drink/backgrounds/reef/scene");
}

TEST_F(SpawnControllerTest, AFlavourOrAToppingWithNoCupFirstBuildsTheDefaultOne) {
    for (const TypeItems type : {TypeItems::liquid, TypeItems::toppin}) {
        spawn.Clear();
        // With no cup saved as chosen, the spawner falls back to cup 0 and saves that choice, as
        // the checks below expect.
        PrefInfo::ClearCurId(ToInt(TypeItems::cup));
        Pick(type, 1);
        ASSERT_TRUE(spawn.Cup());
        EXPECT_EQ(PrefInfo::GetCurID(ToInt(TypeItems::cup)), 0);
        EXPECT_EQ(spawn.hasLiquid(), type == TypeItems::liquid);
        EXPECT_EQ(spawn.GetListToppin(), type == TypeItems::toppin ? 1 : 0);
    }
}

TEST_F(SpawnControllerTest, ANewDrinkStartsFromTheSeasonsTableAndBackground) {
    for (const bool noel : {false, true}) {
        SCOPED_TRACE(noel);
        Prefs::SetInt("Remote_Noel", noel ? 1 : 0);
        Instantiate({"core/data/DataManager"});  // a fresh one remembers no default
        Pick(TypeItems::cup, 1);
        spawn.Clear();
        RunFrames(3);
        EXPECT_FALSE(spawn.Cup());
        EXPECT_EQ(CupsStanding(), 0);
        // The plain season pairs the wood table with the cafe background; the other uses christmas
        // for both.
        const std::string season = noel ? "christmas" : "wood";
        EXPECT_EQ(spawn.Table()->Require<SpriteRenderer>().sprite.Key(), "play/drink/tables/" + season + "/table");
        EXPECT_EQ(background.sprite.Key(), "play/drink/backgrounds/" + (noel ? season : "cafe") + "/scene");
    }
}

TEST_F(SpawnControllerTest, ATableHiddenWhileItIsBuiltStaysHidden) {
    spawn.StartTask(spawn.SetObj(Item(TypeItems::table, 2)));
    // No table stands yet, so the spawner has to remember the hiding and apply it when the build
    // lands.
    spawn.HideTable();
    RunFrames(3);
    ASSERT_TRUE(spawn.Table());
    EXPECT_FALSE(spawn.Table()->ActiveSelf());
    spawn.ShowTable();
    EXPECT_TRUE(spawn.Table()->ActiveSelf());
}

TEST_F(SpawnControllerTest, ABuildThatLandsAfterANewDrinkHasBegunIsThrownAway) {
    // The build is started but not run to its end, so Clear comes while the cup is still on its
    // way. The frames after it give the late cup time to land if it were going to.
    spawn.StartTask(spawn.SetObj(Item(TypeItems::cup, 3)));
    spawn.Clear();
    RunFrames(kBuildFrames);
    EXPECT_EQ(CupsStanding(), 0);

    for (const TypeItems type : {TypeItems::liquid, TypeItems::toppin}) {
        // This cup is finished first; only the flavour or the topping is still being built when
        // Clear takes the cup away.
        Pick(TypeItems::cup, 1);
        spawn.StartTask(spawn.SetObj(Item(type, 2)));
        spawn.Clear();
        RunFrames(kBuildFrames);
        EXPECT_FALSE(spawn.hasLiquid()) << "nor does a flavour or a topping for a cup that has gone";
        EXPECT_EQ(spawn.GetListToppin(), 0);
    }
}

TEST_F(SpawnControllerTest, AToppingLeavesTheDrinkOnce) {
    Pick(TypeItems::cup, 0);
    for (int i = 0; i < 3; ++i) Pick(TypeItems::toppin, i);
    RunFor(kSettleSeconds);
    // A copy of the list, so the indexes below keep meaning the same toppings while the spawner's
    // own list shrinks.
    const std::vector<Ref<GameObject>> toppings = spawn.Toppings();

    // Sucked up twice over, and out of view meanwhile: it goes once, without a fault.
    spawn.DoAnimToppin(toppings[0]->Child(0));
    spawn.DoAnimToppin(*toppings[0]);
    EXPECT_EQ(spawn.GetListToppin(), 3) << "it counts until it has gone";
    toppings[0]->SetPosition({0, -40});
    // The cups' object is no topping, so this call must not change the count: of the three
    // toppings just the first goes.
    spawn.DoAnimToppin(cups);
    RunFor(0.5f);
    EXPECT_EQ(spawn.GetListToppin(), 2);

    toppings[1]->SetPosition({0, -40});
    RunFrames(2);
    EXPECT_EQ(spawn.GetListToppin(), 1) << "one that fell out of view";
}

// A topping knocks against others only where its picture is, so that a cup fills to its rim and a little over.
TEST_F(SpawnControllerTest, EveryCupHoldsAHeapOfToppings) {
    // Twelve of the thirty toppings may fall off, but at least 18 have to stay in each cup.
    constexpr int kDropped = 30;
    constexpr int kHeld = 18;
    constexpr float kDropSeconds = 0.4f;
    const int cups = static_cast<int>(DataManager::Instance->GetDataList(ToInt(TypeItems::cup)).data.size());
    for (int cup = 0; cup < cups; ++cup) {
        Pick(TypeItems::cup, cup);
        Pick(TypeItems::liquid, 0);
        for (int i = 0; i < kDropped; ++i) {
            Pick(TypeItems::toppin, i % 4);
            // The pause lets a topping fall before the next one comes, so 30 drops take 12 seconds
            // per cup.
            RunFor(kDropSeconds);
        }
        RunFor(kSettleSeconds);
        EXPECT_GE(spawn.GetListToppin(), kHeld) << "cup " << cup;
    }
}

TEST_F(SpawnControllerTest, AToppingsBodyIsNoBiggerThanItsPicture) {
    Pick(TypeItems::cup, 0);
    const auto& toppings = DataManager::Instance->GetDataList(ToInt(TypeItems::toppin)).data;
    for (const ItemHandle& item : toppings) {
        Pick(TypeItems::toppin, item->id);
        // Toppings pile up in the one cup, and the newest is last in the list.
        const GameObject& topping = *spawn.Toppings().back();
        const Vec2 body = topping.Require<Collider>().LocalOutline().Bounds().Size();
        // Dividing by the pixels per unit gives the picture the same units as the body. A picture
        // 2 units wide allows a body up to 2.2.
        const Vec2 picture = topping.Find("picture")->Require<SpriteRenderer>().sprite.Size() / kPixelsPerUnit;
        EXPECT_LE(body.x, picture.x * 1.1f) << item->iconName;
        EXPECT_LE(body.y, picture.y * 1.1f) << item->iconName;
    }
}

}  // namespace
}  // namespace slurpkin
