#pragma once

#include <vector>

#include "core/panels/NewPanel.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

class Image;
class ProgressBar;
class Text;
struct LevelLeftRight;

/// The panel over a kitchen level: this level's and the next one's numbers with a row of step marks between them,
/// the hint for a video, a first-time tutorial, and the ways back to the drinks, to the kitchen's level list and to
/// the pause or settings. Its buttons wait until the creature stands at its place, and rest while the result plays.
class KitchenPanel final : public NewPanel<KitchenPanel> {
public:
    static void Describe(Schema<KitchenPanel>& schema);

    void SetUp(int currentLevel, const LevelLeftRight& data, bool isUsingHint);
    /// Only once the creature stands in its place.
    void SetCanClick(bool value);
    bool CanClick() const { return canClick; }
    /// One step has been picked.
    void OnSelected();
    void OnDone();
    void ShowTut();
    void HideTut();
    Ref<GameObject> GetLRBtn() const { return lrBtn; }

    void OnClickList();
    void OnClickLRmode();
    void OnClickPause();
    void ShowHint();

private:
    void SetUpProgress(int total);
    void PlaceTutorialHand();

    Ref<Text> curLevelText;
    Ref<Text> nextLevelText;
    std::vector<Ref<ProgressBar>> progress;
    Ref<GameObject> progressRect;
    Ref<GameObject> tagLevelRect;
    Ref<Image> tagNextLevel;
    Sprite selectSprite;
    Sprite doneSprite;
    Sprite doneTag;
    Ref<GameObject> lrBtn;
    Ref<GameObject> lrModeBtn;
    Ref<GameObject> hintBtn;
    Ref<GameObject> tutPanel;
    /// The tutorial's hand, set on the bubble it taps.
    Ref<GameObject> tutHand;
    Ref<Image> settingImg;

    int curProgress = 0;
    int totalProgress = 0;
    bool isReady = false;
    bool canClick = false;
};

}  // namespace slurpkin
