#pragma once

#include <string>

#include "core/panels/NewPanel.h"

namespace slurpkin {

class Text;

/// What the settings panel and the pause panel share: the switches, the links and the way home.
class SettingsDialog : public CreatedPanel {
public:
    /// Runs when the low-settings switch has changed.
    static inline Event<> onChangedListener;
    static void Describe(Schema<SettingsDialog>& schema);

    void OnApplicationFocus(bool focused) override { isLeft = !focused; }
    void OnApplicationPause(bool paused) override { isLeft = paused; }

    void Awake() override;
    virtual void SetUp();
    void InitData();
    void Deactive() override;
    void ShowAfterAd() override { Show(); }

    // The switches' buttons.
    void Sound();
    void Music();
    void Vibration();

    // These flip a switch and tell whether it is on now.
    bool SFXToggle();
    bool MusicToggle();
    bool VibrationToggle();
    /// True when the game is back at full resolution.
    bool LowSettingsToggle();
    void SetResolution(int width, int height) const;

    virtual void ToHome() = 0;
    void ToShop();
    void OnClickClose();

    void RateNow();
    void Feedback() {}
    void Fanpage();
    /// Falls back on the web page when no app has taken the player away within a second.
    Task<> OpenFanpageIOS();
    static bool checkPackageAppIsPresent(const std::string& package);

    // For developers.
    void ShowHideGreenBG();
    void ShowHideUI();

    bool isSFXEnabled = true;
    bool isLowSettings = false;

protected:
    void LeaveLevel();

private:
    void ShowSwitches();

    Ref<Text> version;
    Ref<GameObject> muteObj;
    Ref<GameObject> unmuteObj;
    Ref<GameObject> muteMusicObj;
    Ref<GameObject> unmuteMusicObj;
    Ref<GameObject> vibrationObj;
    Ref<GameObject> unVibrationObj;
    Ref<GameObject> unlockObj;
    // The full resolution.
    int w = 0;
    int h = 0;
    int refresh = 0;

    bool isLeft = false;
};

}  // namespace slurpkin
