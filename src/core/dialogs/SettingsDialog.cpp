/*
 * Keeps the sound, music and vibration switches in the preferences and redraws their buttons from
 * there after every flip, so the stored value decides what is shown. `SetUp` fills in the dialog,
 * shows it and blocks taps on the game; `Deactive` restores the time scale and has the tap guard
 * worked out again. `LeaveLevel` is the common first step of the derived panels' `ToHome`, which
 * then choose their own order for the interstitial and the way home.
 */
#include "core/dialogs/SettingsDialog.h"

#include "core/dialogs/RatePanel.h"
#include "core/dialogs/TapGuard.h"
#include "core/kit/Click.h"
#include "core/kit/MyDebug.h"
#include "core/kit/Navigation.h"
#include "core/kit/Vibration.h"
#include "core/services/MasterControl.h"
#include "core/session/GameController.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "pet/home/Home.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "platform/ServiceSettings.h"
#include "play/drink/NewGameUI.h"

namespace slurpkin {
namespace {

constexpr std::string_view kSoundKey = "SoundOn";
constexpr std::string_view kMusicKey = "MusicOn";
constexpr std::string_view kVibrationKey = Vibration::kSwitchKey;
constexpr std::string_view kLowSettingsKey = "LowSettings";
constexpr const char* kSocialApp = "com.facebook.katana";
constexpr float kAppSwitchSeconds = 1;

bool IsOn(std::string_view key) {
    // A switch that was never stored counts as on, so the first `Flip` on a fresh install turns it
    // off.
    return Prefs::GetFlag(key, true);
}

bool Flip(std::string_view key) {
    Prefs::SetFlag(key, !IsOn(key));
    return IsOn(key);
}

// Exactly one of the two objects is active afterwards, whatever state they were in before.
void ShowSwitch(std::string_view key, GameObject& on, GameObject& off) {
    on.SetActive(IsOn(key));
    off.SetActive(!IsOn(key));
}

}  // namespace

SLURPKIN_COMPONENT(SettingsDialog);

void SettingsDialog::Describe(Schema<SettingsDialog>& schema) {
    schema.Base<Panel>();
    schema.Field("version", &SettingsDialog::version);
    schema.Field("muteObj", &SettingsDialog::muteObj);
    schema.Field("unmuteObj", &SettingsDialog::unmuteObj);
    schema.Field("muteMusicObj", &SettingsDialog::muteMusicObj);
    schema.Field("unmuteMusicObj", &SettingsDialog::unmuteMusicObj);
    schema.Field("vibrationObj", &SettingsDialog::vibrationObj);
    schema.Field("unVibrationObj", &SettingsDialog::unVibrationObj);
    schema.Field("unlockObj", &SettingsDialog::unlockObj);
    schema.Required("w", &SettingsDialog::w);
    schema.Required("h", &SettingsDialog::h);
    schema.Required("refresh", &SettingsDialog::refresh);
    schema.Action("SetUp", &SettingsDialog::SetUp);
    schema.Action("Sound", &SettingsDialog::Sound);
    schema.Action("Music", &SettingsDialog::Music);
    schema.Action("Vibration", &SettingsDialog::Vibration);
    schema.Action("LowSettingsToggle", &SettingsDialog::LowSettingsToggle);
    schema.Action("ToHome", &SettingsDialog::ToHome);
    schema.Action("ToShop", &SettingsDialog::ToShop);
    schema.Action("OnClickClose", &SettingsDialog::OnClickClose);
    schema.Action("RateNow", &SettingsDialog::RateNow);
    schema.Action("Feedback", &SettingsDialog::Feedback);
    schema.Action("Fanpage", &SettingsDialog::Fanpage);
    schema.Action("ShowHideGreenBG", &SettingsDialog::ShowHideGreenBG);
    schema.Action("ShowHideUI", &SettingsDialog::ShowHideUI);
}

void SettingsDialog::Awake() {
    // Low settings do not carry over: each new dialog starts with the flag off, so its first
    // toggle always goes to the low resolution.
    Prefs::SetFlag(kLowSettingsKey, false);
}

void SettingsDialog::SetUp() {
    version->SetText(fmt::format("{} {}", Localization::Get("/Settings/VersionText"), kAppVersion));
    InitData();
    Show();
    // Stays false until `Deactive` calls `ReleaseTapGuard`, which frees it only if no other
    // guarding dialog is open.
    GameController::Instance->canTap = false;
    unlockObj->SetActive(MasterControl::IsUnlockAll());
}

void SettingsDialog::InitData() {
    ShowSwitches();
    isSFXEnabled = IsOn(kSoundKey);
    MyDebug::LogFormat("Version {}", kAppVersion);
}

void SettingsDialog::Deactive() {
    // A repeated call stops here, so it cannot reset the time scale or the home's quit state after
    // the dialog has already gone.
    if (IsDeactivated()) return;
    // Must come before `ReleaseTapGuard`, which looks at the panels' `Instance` references and
    // would otherwise still count this one as open.
    CreatedPanel::Deactive();
    Time::SetScale(1);
    if (Home::Instance) Home::Instance->isQuitActive = false;
    ReleaseTapGuard();
}

void SettingsDialog::Sound() {
    PlaySound(SFX::clickSFX);
    SFXToggle();
    ShowSwitches();
}

void SettingsDialog::Music() {
    PlaySound(SFX::clickSFX);
    MyDebug::Log("Music");
    MusicToggle();
    ShowSwitches();
}

void SettingsDialog::Vibration() {
    PlaySound(SFX::clickSFX);
    MyDebug::Log("Vibration");
    VibrationToggle();
    ShowSwitches();
}

bool SettingsDialog::SFXToggle() {
    // Flipped before the sounds below: switching on answers with a click under the new setting,
    // while switching off cuts short whatever is still playing, the button's own click included.
    isSFXEnabled = Flip(kSoundKey);
    if (isSFXEnabled) {
        PlaySound(SFX::clickSFX);
    } else {
        SoundManager::Instance->StopSFX();
    }
    return isSFXEnabled;
}

bool SettingsDialog::MusicToggle() {
    const bool isOn = Flip(kMusicKey);
    // Music is paused rather than stopped, so that switching it on again can continue it.
    if (isOn) {
        SoundManager::Instance->ContinueMusic();
    } else {
        SoundManager::Instance->PauseMusic();
    }
    return isOn;
}

bool SettingsDialog::VibrationToggle() {
    return Flip(kVibrationKey);
}

bool SettingsDialog::LowSettingsToggle() {
    PlaySound(SFX::clickSFX);
    // Takes the opposite of the stored value: 0 means low settings were off and are now wanted.
    // `IsOn` would not do here, because it reads an absent key as on.
    isLowSettings = Prefs::GetInt(kLowSettingsKey) == 0;
    Prefs::SetFlag(kLowSettingsKey, isLowSettings);
    // Listeners run after the flag is stored but before the resolution changes, so they can read
    // the new setting but not yet rely on the new screen size.
    onChangedListener();
    // Halves both sides, which quarters the pixels: a full size of 1080 by 1920 becomes 540 by
    // 960. It divides the stored full size, not the current one, so repeated toggles never shrink
    // it further.
    const int divisor = isLowSettings ? 2 : 1;
    SetResolution(w / divisor, h / divisor);
    return !isLowSettings;
}

void SettingsDialog::SetResolution(int width, int height) const {
    Screen::SetResolution(width, height, refresh);
}

void SettingsDialog::ToShop() {
    Close();
    PlaySound(SFX::clickSFX);
    AskForInterstitial();
}

void SettingsDialog::OnClickClose() {
    PlaySound(SFX::clickSFX);
    if (NewGameUI::Instance) NewGameUI::Instance->ShowAgain();
    Close();
}

void SettingsDialog::RateNow() {
    RatePanel::OpenStorePage();
}

void SettingsDialog::Fanpage() {
    MyDebug::Log("Open fanpage");
    const auto& settings = Service<ServiceSettings>();
    // The deep link needs the app to handle it, so the web page is used when the app is not
    // installed.
    MasterControl::Instance->OpenURL(checkPackageAppIsPresent(kSocialApp) ? settings.socialDeepLink
                                                                          : settings.socialPage);
}

Task<> SettingsDialog::OpenFanpageIOS() {
    co_await Delay(kAppSwitchSeconds);
    // `isLeft` is set by the focus and pause callbacks. If it is true after the delay, another app
    // has come to the front and no page is opened. The exchange clears it for the next attempt.
    if (!std::exchange(isLeft, false)) MasterControl::Instance->OpenURL(Service<ServiceSettings>().socialPage);
}

bool SettingsDialog::checkPackageAppIsPresent(const std::string& package) {
    return MasterControl::Instance->CheckAppInstallation(package);
}

void SettingsDialog::ShowHideGreenBG() {
    if (NewGameUI::Instance) NewGameUI::Instance->ShowHideGreenBG();
}

void SettingsDialog::ShowHideUI() {
    if (NewGameUI::Instance) NewGameUI::Instance->ShowHideUI();
}

void SettingsDialog::LeaveLevel() {
    Close();
    PlaySound(SFX::clickSFX);
    GameController::Instance->Close();
}

void SettingsDialog::ShowSwitches() {
    // The "on" object comes first. For sound and music that is the unmute object, for vibration
    // the plain one; swapping a pair would show the opposite of the stored state.
    ShowSwitch(kSoundKey, *unmuteObj, *muteObj);
    ShowSwitch(kMusicKey, *unmuteMusicObj, *muteMusicObj);
    ShowSwitch(kVibrationKey, *vibrationObj, *unVibrationObj);
}

}  // namespace slurpkin
