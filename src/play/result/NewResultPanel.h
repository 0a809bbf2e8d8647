#pragma once

#include "core/panels/NewPanel.h"
#include "engine/scene/Event.h"

namespace slurpkin {

class Animator;
class Button;
class Image;
class ResultProgress;
class Text;

/// The end of every level. After a drink it swings a pointer over a wheel of multipliers and pays the drink's coins
/// times the one it is stopped on, free for the first two drinks ever and after a video from then on; the coin button
/// pays them once, after a video. After a kitchen level it hosts the kitchen's progress and brings its own content in
/// once that has been shown. Every result also flies 25 gems in, and each coin payment 25 more.
///
/// A payment holds values, so it is credited even when the panel has gone before its coins have landed.
class NewResultPanel final : public NewPanel<NewResultPanel> {
public:
    static void Describe(Schema<NewResultPanel>& schema);

    /// What the wheel pays under a pointer turned that many degrees about z; the sectors are symmetric about up.
    static int MultiplierAt(float degrees);
    /// How many drink results spin the wheel for free, counting from the first ever.
    static constexpr int kFreeSpins = 2;
    /// Runs whenever a result panel closes.
    static inline Event<> OnClose;

    /// `level` is -1 after a drink, the kitchen level otherwise; `plusProgress` and `assetID` are the kitchen's
    /// progress: 1 for a result found for the first time, and which result it was.
    void SetUp(long earnedCoin, int level, int plusProgress, int assetID);
    void Close() override;
    void OnBack() override { ToHome(); }
    void SetCanClick(bool value) { canClick = value; }

    void FixedUpdate() override;

    /// The kitchen's flown result has arrived at the progress bar.
    void ShowProgressPreview();
    /// Where the kitchen flies its result to.
    Vec2 GetProgressItemPos() const;
    /// Brings the panel's own content in, once the kitchen's progress has been shown.
    void ShowContent();

    void WatchAds();
    void WatchAds2();
    void Retry();
    void Next();
    void Retry2();
    void ToHome();
    void LRMode();
    void DIYMode();
    void OnClickShare();
    void OnClickSpin();
    void OpenPause();
    // The template leaves these four unbound.
    void PlayNormalMode();
    void PlayChallengeMode();
    void ToShop();
    void SkipEndGame();

    int multiCoin = 1;
    int earnedCoin = 0;
    bool canClick = false;

private:
    void ShowVariant(int level);
    void ShowWheel();
    Task<> FlyGemBonus();
    /// The wheel's value under the pointer, shown on the wheel button.
    void ReadPointer();
    /// The gems that a coin payment adds: 25 while the bonus shows.
    int BonusGems() const;

    /// A payment, as values.
    struct Payment {
        int coins;
        int gems;
    };
    /// Credited even when the panel has gone by the time the video ends or the coins land.
    static void OnReward(Ref<NewResultPanel> self, Payment payment);
    /// The wheel's payment, after which the next drink starts.
    static void OnReward2(Ref<NewResultPanel> self, Payment payment);

    Ref<Animator> anim;
    Ref<Button> watchAdsBtn;
    Ref<Button> watchAdsBtn2;
    Ref<GameObject> replayBtn;
    Ref<GameObject> replayBtn2;
    Ref<GameObject> nextBtn;
    Ref<GameObject> diyMode;
    Ref<GameObject> lrBtn;
    Ref<GameObject> homeBtn;
    Ref<GameObject> pauseBtn;
    Ref<GameObject> content;
    Ref<GameObject> newEndGame;
    Ref<GameObject> oldEndGame;
    Ref<Animator> filter;
    Ref<GameObject> pointer;
    Ref<Animator> pointerAnim;
    Ref<Text> coinMultiText;
    Ref<GameObject> adsSpin;
    Ref<GameObject> freeSpin;
    Ref<GameObject> gemPanel;
    Ref<GameObject> gemBonus;
    Ref<GameObject> gemBonus2;
    Ref<ResultProgress> progressObj;
    Ref<GameObject> nativeAds;
    Ref<Image> settingImg;
    /// The coins of this result, on the coin button.
    Ref<Text> coinText;
};

}  // namespace slurpkin
