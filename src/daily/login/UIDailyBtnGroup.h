#pragma once

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Image;
class Text;
struct RewardData;

/// One day of the seven-day gift: its number, its gift, and whether it is today's, taken or still to come.
class UIDailyBtnGroup final : public Component {
public:
    static void Describe(Schema<UIDailyBtnGroup>& schema);

    void Setup(int id, const RewardData& reward);
    /// Today's gift, still to take; without the aura it looks taken.
    void ActiveNoClaim(bool activeAura);
    void DeactiveClaim();
    void DeactiveNoClaimed();

private:
    void Look(bool aura, const Sprite& day, Color rewardColor);

    Ref<Text> dayText;
    Ref<Text> rewardText;
    Ref<Image> dayImg;
    Ref<Image> rewardImg;
    Ref<GameObject> tickComplete;
    Ref<GameObject> anim;
    Sprite todaySprite;
    Sprite doneSprite;
    Sprite tomorrowSprite;
    Color normalColorText;
    Color claimedColorText;
};

}  // namespace slurpkin
