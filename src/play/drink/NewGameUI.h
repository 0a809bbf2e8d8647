#pragma once

#include "core/panels/NewPanel.h"
#include "engine/math/Math.h"

namespace slurpkin {

class Animator;
class CanvasGroup;
class Image;
class ListController;

/// The panel over the drink level. It holds the item list and the level's buttons (settings, kitchen, share, the
/// daily challenge and its order), unlocks and announces the kitchen after enough drinks, and hands a finished drink
/// over to the result. Its `canClick` gates every tap of the level: tabs, items and its own buttons.
class NewGameUI final : public NewPanel<NewGameUI> {
public:
    static void Describe(Schema<NewGameUI>& schema);

    /// Prepares the panel for a new drink; taps are accepted once the creature stands in its place.
    void SetUp();

    bool GetCanClick() const { return canClick; }
    /// Changes nothing while the level is being set up or its drink is finished.
    void SetCanClick(bool value);
    /// The drink is done: no tap counts until the next level.
    void BlockClicks();
    /// A panel that covered the level has closed.
    void ShowAgain();
    void TemporaryHide();
    void ShowHideGreenBG();
    void ShowHideUI();
    void ShowHintAnim();

    // To the item list.
    void AcitveNextBtn();
    void CheckBtn();
    Ref<GameObject> GetTypeBtn(int id) const;
    void RefreshList();

    // The daily challenge's order.
    Ref<GameObject> GetOderBtn() const { return orderBtn; }
    void ShowOrderBtn();
    void ShowOrder();

    // The buttons.
    void OpenPause();
    void OnClickLRmode();
    void OnClickShare();
    void OnClickOrder();
    void OnClickDailyChallenge();
    void Retry();
    void ToHome();
    void Skip();
    void Back() {}

    /// Opens the result once the win has been heard.
    void ShowResult(int earnedCoin, int earnedCoinKitchen);
    /// The clap and the result, which then takes the place of the open panel, if there is one.
    static void OpenResult(int earnedCoin, int earnedCoinKitchen);
    void ShowResultFail(int level, int earnedCoin);
    /// Flies the kitchen button from `icon`, a point of the world, to its place.
    void ShowTutNewMode(Vec2 icon);
    /// Whether the daily challenge has something to collect or to do.
    bool CheckNotiDaily() const;

    // How the panel comes and goes: no sound and no back-button entry on the way in.
    void Show() override { Active(); }
    void Hide() override;
    void Deactive() override;
    void Active() override;
    void Close() override { Deactive(); }

    Ref<ListController> listCtrl;

private:
    bool IsKitchenShown() const;
    void UnlockKitchen();
    /// The first plays ask for no interstitial unless the remote switch says so.
    static void AskForAdAfterFirstPlay();
    Task<> DoShowResult(int earnedCoin, int earnedCoinKitchen);
    Task<> DoShowResultFail(int level);
    Task<> DoShowTutNewMode(Vec2 icon);

    Ref<GameObject> lrModeBtn;
    Ref<Animator> lrModeAnim;
    Ref<GameObject> noti;
    Ref<GameObject> orderBtn;
    Ref<GameObject> retryBtn;
    Ref<GameObject> notiDaily;
    Ref<GameObject> content;
    Ref<GameObject> banner;
    Ref<GameObject> settingBtn;
    Ref<Image> settingImg;
    Ref<Animator> gameUIAnim;
    Ref<GameObject> filter;
    Ref<GameObject> greenScr;
    Ref<CanvasGroup> canvas;

    /// Seconds.
    float timeActiveResultPanel = 0.5f;
    float delayTut = 2;
    float delayScale = 0.7f;
    /// The kitchen button's size while it flies in, and at rest.
    float tutSize = 270;
    float restSize = 150;

    bool canClick = false;
    bool isReady = true;
    Routine handOver;
};

}  // namespace slurpkin
