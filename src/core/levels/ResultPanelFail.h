#pragma once

#include "core/panels/Panel.h"

namespace slurpkin {

class Text;

/// The lose panel of a numbered level: try again (which needs a life), a life or a skip for a video, or home.
class ResultPanelFail final : public Panel {
public:
    static inline Ref<ResultPanelFail> Instance;
    static void Describe(Schema<ResultPanelFail>& schema);

    void PostInit() override { Instance = this; }
    void SetUp(int level);
    void OnBack() override;

    /// Once per opening. With no life left the lives dialog opens instead, and the button works again.
    void Retry();
    /// The retry of a life that has just come back from the lives dialog.
    void UpdateButton();
    void RetryNoHeart();
    void WatchAd();
    void OnBuyHeart();
    void FreeGift();
    void PlayNormalMode();
    void Home();

private:
    /// Retries, unless the lives dialog had to open.
    void TryRetry();
    void RetryNoHeartSoon();

    Ref<Text> levelText;
    Ref<Text> challengeLevelText;
    Ref<Text> modeLevelText;
    Ref<Text> levelText2;
    /// What only a side mode's lose panel shows, and what only the main mode's does.
    Ref<GameObject> sideModeObj;
    Ref<GameObject> mainModeObj;
    bool canClick = false;
    bool canClickAd = true;
};

}  // namespace slurpkin
