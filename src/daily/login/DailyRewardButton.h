#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Button;
class Image;
class Text;
struct RewardData;

/// A day's cell of a gift row in the other look: a card that pulses while its gift waits to be taken, shows a mark
/// once taken, and names a character gift "Free Hero".
class DailyRewardButton final : public Component {
public:
    static void Describe(Schema<DailyRewardButton>& schema);

    /// One turn of the pulse takes sixty frames.
    static constexpr float kPulseStep = 0.10471976f;
    /// The pulse grows and shrinks the card by a fifteenth.
    static constexpr float kPulseDepth = 15;

    void SetUp(const RewardData& data, bool canReiceved, bool didReceived, bool isToday, int day);
    void Update() override;

private:
    Ref<Image> icon;
    Ref<Text> rewardText;
    Ref<Text> dayText;
    Ref<GameObject> receiveObj;
    Ref<Image> panelImg;
    Ref<Button> claimBtn;
    Sprite currentSprite;
    Sprite lockSprite;
    Sprite unlockSprite;
    bool isPulse = false;
    float angle = 0;
};

/// A day's cell of a gift row in its plainest look: the day and its gems.
class GroupDailyReward final : public Component {
public:
    static void Describe(Schema<GroupDailyReward>& schema);

    void Setup(int id, int rewardHint);

private:
    Ref<Text> dayText;
    Ref<Text> rewardText;
};

}  // namespace slurpkin
