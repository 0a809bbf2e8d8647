#include "core/dialogs/NewSettingPanel.h"
#include "core/sound/SoundTest.h"

namespace slurpkin {
namespace {

constexpr const char* kHome = "audio/core/menutheme";
constexpr const char* kClick = "audio/core/clickSFX";

/// The settings panel's switches, as the mix hears them.
class SettingsSoundTest : public SoundTest {
protected:
    NewSettingPanel& settings =
        Instantiate({"core/dialogs/NewSettingPanel"}, &Build("Canvas: {}")).Require<NewSettingPanel>();
};

TEST_F(SettingsSoundTest, TheSwitchesSilenceAndBringBackWhatTheyName) {
    sound.PlayMusic(SFX::menutheme);
    EXPECT_NEAR(GainOf(kHome, 0, 0.5f), 1, 0.03f);

    // Its own click is cut short, and nothing plays after it.
    settings.Sound();
    EXPECT_NEAR(GainOf(kHome, 0.5f, 0.5f), 1, 0.03f);
    settings.Music();
    EXPECT_LT(Listen(1), kSilence);
    sound.PlaySFX(SFX::ting);
    sound.PlaySFX(SFX::coinSFX, 1, 0.2f);
    EXPECT_LT(Listen(1), kSilence);

    // Music comes back where it stopped, and the sound's switch clicks once it is on.
    settings.Music();
    EXPECT_NEAR(GainOf(kHome, 1, 0.5f), 1, 0.03f);
    settings.Music();
    settings.Sound();
    EXPECT_NEAR(GainOf(kClick, 0, 0.08f), 1, 0.05f);
    EXPECT_EQ(Prefs::GetInt("SoundOn"), 1);
    EXPECT_EQ(Prefs::GetInt("MusicOn"), 0);
}

}  // namespace
}  // namespace slurpkin
