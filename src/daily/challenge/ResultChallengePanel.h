#pragma once

#include <string>
#include <vector>

#include "core/panels/NewPanel.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

class DailyLevelController;
class Image;

/// The end of a challenge level: the order again, with a hit or a miss on the character and on each item, and the
/// ways on: the next level, another try, a skip or 25 coins for a video, the pause, or an ordinary drink.
class ResultChallengePanel final : public NewPanel<ResultChallengePanel> {
public:
    static void Describe(Schema<ResultChallengePanel>& schema);

    static constexpr int kVideoCoins = 25;

    void SetUp(int level, bool isWin);
    void CheckResult(int level);
    void OnBack() override {}
    /// Closing ends any wait for a video's answer: a late refusal or the no-answer fallback must not give a closing
    /// panel its buttons back.
    void Close() override;

    void OnClickNExt();
    void OnClickReplay();
    void OnclickSkip();
    void OnClickWatchAd();
    void OnClickShare();
    void OpenPause();
    void DIYMode();

private:
    /// The coins for a video, which hold values so that they land even when the panel has gone.
    static void OnReward(Ref<ResultChallengePanel> self);
    /// Asks for a video and runs `grant` on the open panel once it has been watched.
    void AskForVideo(void (*grant)(Ref<ResultChallengePanel>), std::string eventName);

    Ref<GameObject> winObj;
    Ref<GameObject> loseObj;
    Ref<GameObject> lrMode;
    Ref<DailyLevelController> dailyLevel;
    Ref<Image> resultMonster;
    std::vector<Ref<Image>> resultItem;
    /// The shown row's own Play, which has no use here.
    Ref<GameObject> rowPlay;
    Sprite x;
    Sprite y;
    bool canClick = false;
    bool waitingVideo = false;
    bool closing = false;
};

}  // namespace slurpkin
