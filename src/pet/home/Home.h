#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

class Animator;

/// The hub that every screen returns to (with `SetUp` and then `Show`) and that every flow leaves (with `Deactive`).
/// The live one is always the pet house. `canClick` guards its menu: a button that starts a flow clears it, and the
/// flow or the panel that it opened sets it again.
class Home : public Component {
public:
    static inline Ref<Home> Instance;
    static void Describe(Schema<Home>& schema);

    /// Once the template is there: takes `Instance` and fits the bottom bar to narrow screens.
    void PostInit();
    virtual void SetUp();
    virtual void Show();
    virtual void Deactive();
    virtual Task<> DoShowTutAsync() { return ShowSpinTutorial(kTutorialIconSize); }

    /// The hiding animation, for a side-mode level.
    void Hide();
    void Active();
    void ShowNativeAd();
    void HideNativeAd();
    void ClearALl();
    /// Something on the calendar waits: a streak present to claim, or today's challenges.
    static bool CheckNotiDaily();

    // The menu.
    void OnClickDrink();
    void PlayChallenge(int challenge);
    void OnClickKitchen();
    void OnClickCelendar();
    void OnClickSpin();
    void OnClickDailyRewardBtn();
    void OnClickShare();
    void OnClickSetting();
    void OnClickDailyTask();
    void OnClickSelectLevel();
    void OnClickShopCoin();
    void OnClickMode() {}
    void ShowComingSoonIQ() {}
    void OnLanguageChanged() {}
    void SetTimerHome() {}

    bool canClick = false;
    bool isStarted = false;
    bool showRemoveInter = false;
    bool isQuitActive = false;

protected:
    static constexpr float kTutorialIconSize = 230;
    Task<> ShowSpinTutorial(float iconSize);
    static void GrantFreeSpinTicket();

    Ref<GameObject> bottom;
    Ref<GameObject> notiSpin;
    Ref<GameObject> notiDaily;
    Ref<GameObject> challengeBtn;
    Ref<GameObject> filter;
    Ref<GameObject> spinTemp;
    Ref<GameObject> icon;
    Ref<GameObject> spinPos;
    Ref<GameObject> nativeAd;
    float delayTut = 1.2f;
    float delayScale = 0.4f;
};

}  // namespace slurpkin
