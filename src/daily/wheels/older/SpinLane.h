#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Image;
class Text;
struct RewardData;

/// One lane of the wheel of lanes: its reward in words and picture, on a ground that lights up when the lane is
/// chosen.
class SpinLane final : public Component {
public:
    static void Describe(Schema<SpinLane>& schema);

    /// "Free Hero" for a skin, otherwise the amount with the currency's inline picture.
    static std::string RewardText(const RewardData& data);

    void SetUp(const RewardData& data);
    void SetSelected(bool isSelected);

private:
    Ref<Text> rewardText;
    Ref<Image> rewardIcon;
    Ref<Image> panelImg;
    Sprite panelSprite;
    Sprite selectPanelSprite;
};

}  // namespace slurpkin
