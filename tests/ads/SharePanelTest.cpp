/*
 * Plays the share panel inside the real game: opening it, saving the card as a numbered picture,
 * paying for the first share, and choosing poses and characters. The fixtures start a game, open
 * the panel through the panel manager and let game time pass, because closing, filling and buying
 * take effect over several frames. Results are read from the saved files, the preferences and the
 * coin balance. Two plain tests at the end cover the scroll value of the character row and the
 * choice of a free file name.
 */
#include <algorithm>
#include <filesystem>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ads/share/SharePanel.h"
#include "ads/share/SharedManager.h"
#include "core/data/DataManager.h"
#include "core/dialogs/MessagePanel.h"
#include "core/panels/PanelManager.h"
#include "core/wallet/CoinManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/skeleton/Skeleton.h"
#include "platform/Preferences.h"
#include "platform/ShareFolder.h"
#include "platform/TempFolder.h"
#include "platform/builtin/share/HouseShareSheet.h"
#include "playtest/Game.h"

namespace slurpkin {
namespace {

using Outcome = AdScript::ShareOutcome;

/// The share panel in the real game, opened as the home's Share button opens it, at a size of screen.
class SharePanelTest : public testing::TestWithParam<Vec2> {
protected:
    void SetUp() override {
        // Written before the game starts, so the preference is in place for the whole run.
        Prefs::SetInt("DrimPlayTime", 2);
        game.Start();
    }

    // The two seconds let the panel open before its instance is dereferenced. The reference holds
    // only until the panel closes, which a share brings about, so each share needs a fresh call.
    SharePanel& Open() {
        PanelManager::GetPanel<SharePanel>([](SharePanel& panel) { panel.SetUp(); });
        game.Wait(2);
        return *SharePanel::Instance;
    }

    /// Shares the card and lets the sheet and the coins have their time.
    void Share() {
        SharePanel::Instance->OnClickShare();
        game.Wait(3);
    }

    // Builds the path from the pictures folder set at the moment of the call, so changing that
    // folder changes where a test looks.
    std::string Saved(int number) {
        return game.Services().pictures.pictures + "/Slurpkin " + std::to_string(number) + ".png";
    }

    static int Coins() { return CoinManager::Instance->currentCoin(); }

    AssetStore assets{ShareFolder()};
    playtest::Game game{assets, {.size = GetParam()}};
};

TEST_P(SharePanelTest, SavesTheCardAsItStandsUnderANewNameEachTimeAndPaysTheFirstShareOnly) {
    const int coins = Coins();
    for (int share = 1; share <= 2; ++share) {
        SCOPED_TRACE(testing::Message() << "share " << share);
        SharePanel& panel = Open();
        // Only a screen taller than 0.55 wide to 1 high makes room for the card by shrinking the lists.
        EXPECT_EQ(panel.Object().Find("lists")->LocalScale().x, GetParam().x / GetParam().y < 0.55f ? 0.9f : 1);
        // The card stands upright for the picture.
        panel.Object().Find("card")->SetLocalRotation(0);
        // Measured before the share, since the panel is gone afterwards. The saved picture must
        // match this area with fractions of a pixel cut off.
        const Rect card = SharedManager::ScreenArea(*panel.Object().Find("picture"));
        Share();
        EXPECT_FALSE(SharePanel::Instance) << "the panel closes once the sheet has answered";
        const Picture picture = Picture::LoadPng(Saved(share));
        EXPECT_EQ(picture.Width(), static_cast<int>(card.Size().x));
        EXPECT_EQ(picture.Height(), static_cast<int>(card.Size().y));
        EXPECT_EQ(Prefs::GetInt("TimeShare"), share);
    }
    // Two shares raise the balance by one payment, though the share counter has reached 2.
    EXPECT_EQ(Coins(), coins + SharedManager::kFirstShareCoins);
    EXPECT_EQ(Prefs::GetInt("FirstTimeShare"), 1);
}

TEST_P(SharePanelTest, AShareThatDoesNotHappenPaysNothing) {
    // A file where a folder should be: the picture, or its copy, cannot be written.
    TempFolder blocked;
    blocked.Write("file", "");
    const PictureFolders folders = game.Services().pictures;
    const struct {
        const char* what;
        Outcome outcome;
        PictureFolders folders;
    } cases[] = {{"cancelled", Outcome::Cancel, folders},
                 {"unwritable", Outcome::Done, {.temporary = blocked.File("file"), .pictures = folders.pictures}},
                 {"unsaveable", Outcome::Done, {.temporary = folders.temporary, .pictures = blocked.File("file")}}};
    const int coins = Coins();
    // The first case has good folders and a cancelled sheet. The other two have a sheet that
    // reports success, but one of the two folder paths leads to a plain file.
    for (const auto& [what, outcome, where] : cases) {
        SCOPED_TRACE(what);
        game.Services().ads.share = outcome;
        game.Services().pictures = where;
        Open();
        Share();
        EXPECT_FALSE(SharePanel::Instance);
        // Put back before looking, because Saved builds its path from the current folders. Under
        // the blocked path no picture could exist, and the check would prove nothing.
        game.Services().pictures = folders;
        EXPECT_FALSE(std::filesystem::exists(Saved(1)));
    }
    // Checked once after the three cases, so none of them may have counted a share or used up the
    // first one.
    EXPECT_EQ(Prefs::GetInt("TimeShare"), 0);
    EXPECT_EQ(Prefs::GetInt("FirstTimeShare"), 0);
    EXPECT_EQ(Coins(), coins);
}

// The ratios are 0.5625, 0.45, 0.75 and 0.5625, so only the second screen exercises the shrunken
// lists.
INSTANTIATE_TEST_SUITE_P(Screens, SharePanelTest,
                         testing::Values(Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1536, 2048}, Vec2{720, 1280}));

/// The pose buttons of the share panel, for an entry whose poses are free, for coins and for a video.
class SharePosesTest : public testing::Test {
protected:
    void SetUp() override {
        Prefs::SetInt("DrimPlayTime", 2);
        game.Start();
        PanelManager::GetPanel<SharePanel>([](SharePanel& panel) { panel.SetUp(); });
        game.Wait(2);
    }

    // Finds a button by its place in the row. That place is not the id of the pose, which has to
    // be read from the button's data.
    AnimBtn& Pose(int index) {
        return *SharePanel::Instance->Object().Find("pose" + std::to_string(index))->Get<AnimBtn>();
    }

    AssetStore assets{ShareFolder()};
    playtest::Game game{assets, {}};
};

TEST_F(SharePosesTest, APoseForCoinsIsBoughtWithExactlyItsPriceAndNotWithLess) {
    AnimBtn& pose = Pose(2);
    ASSERT_TRUE(pose.data.isCoin);
    // UpdateCoin sets the balance and does not add to it, which is why the purchase further down
    // ends at exactly 0.
    CoinManager::Instance->UpdateCoin(pose.data.price - 1);
    pose.OnClick();
    game.Wait(1);
    EXPECT_TRUE(MessagePanel::Instance) << "one coin short tells so";
    EXPECT_FALSE(pose.data.isUnlock());
    EXPECT_EQ(CoinManager::Instance->currentCoin(), pose.data.price - 1);
    // Dismissed here, so that a message found at the end of the test can only come from the last
    // tap.
    MessagePanel::Instance->OnClickOk();
    game.Wait(1);

    CoinManager::Instance->UpdateCoin(pose.data.price);
    pose.OnClick();
    game.Wait(0.5);
    EXPECT_TRUE(pose.data.isUnlock());
    EXPECT_EQ(CoinManager::Instance->currentCoin(), 0);
    EXPECT_EQ(Prefs::GetInt("SelectAnimShare"), pose.data.id);

    // Bought once, it is chosen again for nothing, and shows no price.
    SharePanel::Instance->SetAnimation(SharePanel::kFirstAnimation);
    // The button is told that another pose is selected, so the hidden price marks must come from
    // this one being unlocked.
    pose.SetLock(SharePanel::kFirstAnimation, pose.data.type);
    EXPECT_FALSE(pose.coinObj->ActiveSelf());
    EXPECT_FALSE(pose.adsIcon->ActiveSelf());
    // With an empty purse, a tap that charged again would fail and bring up the message.
    CoinManager::Instance->UpdateCoin(0);
    pose.OnClick();
    game.Wait(0.5);
    EXPECT_EQ(Prefs::GetInt("SelectAnimShare"), pose.data.id);
    EXPECT_FALSE(MessagePanel::Instance);
}

TEST_F(SharePosesTest, ASecondTapOnShareSendsNoSecondPicture) {
    // No game time passes between the two taps, so the second arrives while the first share is
    // still under way. Were it accepted, a second file and a count of 2 would show it.
    SharePanel::Instance->OnClickShare();
    SharePanel::Instance->OnClickShare();
    game.Wait(3);
    const std::string pictures = game.Services().pictures.pictures;
    EXPECT_TRUE(std::filesystem::exists(pictures + "/Slurpkin 1.png"));
    EXPECT_FALSE(std::filesystem::exists(pictures + "/Slurpkin 2.png"));
    EXPECT_EQ(Prefs::GetInt("TimeShare"), 1);
}

TEST_F(SharePosesTest, TheLastCharacterTappedWhilePosesFillIsTheOneWhosePosesShow) {
    SharePanel& panel = *SharePanel::Instance;
    // The filling for character 1 is interrupted after 0.3 seconds, and the one for character 2
    // before any further time passes. A filling that carried on would leave buttons of the wrong
    // type or the wrong number of them.
    panel.OnClickChar(1);
    game.Wait(0.3);
    panel.OnClickChar(2);
    panel.OnClickChar(3);
    game.Wait(2);
    int shown = 0;
    for (int i = 0; i < 8; ++i) {
        if (!Pose(i).Object().ActiveSelf()) continue;
        ++shown;
        EXPECT_EQ(Pose(i).data.type, 3) << "pose " << i;
    }
    EXPECT_EQ(shown, 6);
}

TEST_F(SharePosesTest, EveryCharacterHasItsPosesWithTheirPicturesAndNumberFiveFree) {
    ShareData& poses = DataManager::Instance->GetShareData();
    const SpriteAtlas characters = SpriteLibrary::Get().FindAtlas("ads/share/characters");
    for (const ItemHandle& character : DataManager::Instance->GetDataList(6).data) {
        SCOPED_TRACE(testing::Message() << "character " << character->id);
        // An entry belongs to the character named by the type of its first item. Empty entries are
        // ruled out first, because front() on an empty list is undefined.
        const auto entry = std::ranges::find_if(poses.DATA(), [&](const DataAnim& candidate) {
            return !candidate.items.empty() && candidate.items.front().type == character->id;
        });
        ASSERT_NE(entry, poses.DATA().end());
        // Portrait names count from 1 and ids from 0, so the character with id 0 uses monster_1_i.
        EXPECT_TRUE(characters.GetSprite(fmt::format("monster_{}_i", character->id + 1)));
        EXPECT_GE(entry->items.size(), 6U);
        const SpriteAtlas pictures = SpriteLibrary::Get().FindAtlas(entry->atlast.key);
        for (const AnimItems& pose : entry->items) {
            EXPECT_EQ(pose.type, character->id);
            EXPECT_TRUE(pictures.GetSprite(pose.iconName)) << "pose " << pose.id;
            if (pose.id == SharePanel::kFirstAnimation) EXPECT_TRUE(pose.isFree);
        }
        EXPECT_TRUE(std::ranges::any_of(entry->items, &AnimItems::isCoin));
        EXPECT_TRUE(std::ranges::any_of(entry->items, &AnimItems::isAds));
    }
}

TEST_F(SharePosesTest, APoseHeldStillLetsGoForTheNextOne) {
    SharePanel& panel = *SharePanel::Instance;
    Skeleton& creature = *panel.Object().Find("creature")->Get<Skeleton>();
    // The stop is given in the animation's own time, 0.3 seconds ahead of where it stands. After
    // 0.2 seconds it still runs, and after 0.4 the time scale has dropped to 0.
    panel.StopAnim(creature.AnimationTime(0) + 0.3f);
    game.Wait(0.2);
    EXPECT_EQ(creature.timeScale, 1);
    game.Wait(0.2);
    EXPECT_EQ(creature.timeScale, 0);
    // Choosing a pose has to set the time scale back to 1, or the new animation would stand still
    // from its start.
    panel.SetAnimation(0);
    EXPECT_EQ(creature.timeScale, 1);
    EXPECT_EQ(creature.CurrentAnimation(0), "emo/happy");
}

/// The share panel with rows of another size than the game's.
class ShareRowsTest : public testing::Test {
protected:
    // Leaves the game unstarted, so that a test can replace asset files before Open starts it.
    void SetUp() override { Prefs::SetInt("DrimPlayTime", 2); }

    void Open() {
        game.Start();
        PanelManager::GetPanel<SharePanel>([](SharePanel& panel) { panel.SetUp(); });
        game.Wait(3);
    }

    // Counts the active buttons among those numbered from 0 up to one below the given number. Each
    // of them must exist in the panel, shown or not.
    static int Shown(const std::string& prefix, int buttons) {
        int shown = 0;
        for (int i = 0; i < buttons; ++i) {
            shown += SharePanel::Instance->Object().Find(prefix + std::to_string(i))->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    AssetStore assets{ShareFolder()};
    playtest::Game game{assets, {}};
};

TEST(SharePanel, TheRowOfCharactersScrollsToTheChosenOneAndARowOfOneStaysAtItsStart) {
    // The expected value is the entry divided by the number of sprites less one, held to at most
    // 1: entry 3 of 10 gives 3/9, and entry 12 of 10 gives 1. With one sprite or none there is no
    // distance to divide by, so the row stays at 0.
    const struct {
        int entry, sprites;
        float value;
    } cases[] = {{0, 1, 0}, {3, 1, 0}, {0, 0, 0}, {3, 10, 1.f / 3}, {9, 10, 1}, {12, 10, 1}};
    for (const auto& [entry, sprites, value] : cases) {
        EXPECT_FLOAT_EQ(SharePanel::CharacterRowValue(entry, sprites), value) << entry << " of " << sprites;
    }
}

TEST_F(ShareRowsTest, PosesStopAtTheShorterOfTheirPicturesAndTheirItems) {
    // The first entry has three items but a sheet of one picture, so the pictures set the limit.
    // In the second the two items do.
    assets.AddFile("ads/share/animations.table.yaml", R"(
datas:
  - atlast: play/drink/backgrounds/candy
    items: [{id: 5, type: 0, iconName: scene, isFree: true}, {id: 0, type: 0, iconName: scene, isFree: true},
            {id: 1, type: 0, iconName: scene, isFree: true}]
  - atlast: ads/share/poses/fuzzy
    items: [{id: 5, type: 1, iconName: "05", isFree: true}, {id: 1, type: 1, iconName: "01", isFree: true}]
)");
    // Selects the first character, so the panel opens on the entry with three items.
    Prefs::SetInt("CurrentSelect6", 0);
    Open();
    EXPECT_EQ(Shown("char", 10), 2) << "two entries";
    EXPECT_EQ(Shown("pose", 8), 1) << "a sheet of one picture";
    SharePanel::Instance->OnClickChar(1);
    game.Wait(2);
    EXPECT_EQ(Shown("pose", 8), 2) << "two items";
}

TEST(HouseShareSheet, SavesUnderAFreeNameAndNeverOverAFile) {
    TempFolder folder;
    folder.Write("Slurpkin 1.png", "the player's own");
    // Number 1 is taken, so 2 is used. The call leaves a file of that name behind, which is why
    // the next one gets 3.
    EXPECT_EQ(HouseShareSheet::SaveAsNew(folder.Path(), "png"), folder.File("Slurpkin 2.png"));
    EXPECT_EQ(HouseShareSheet::SaveAsNew(folder.Path(), "png"), folder.File("Slurpkin 3.png"));
    EXPECT_EQ(folder.Read("Slurpkin 1.png"), "the player's own");
    // The path given as the folder is itself a file, so nothing can be saved there and no name
    // comes back.
    EXPECT_EQ(HouseShareSheet::SaveAsNew(folder.File("Slurpkin 1.png"), "png"), std::nullopt);
}

}  // namespace
}  // namespace slurpkin
