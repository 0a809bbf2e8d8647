#pragma once

#include <vector>

#include "daily/login/RewardData.h"
#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace slurpkin {

class Button;
class Image;
class Text;
class UIDailyBtnGroup;

/// The seven-day gift: a gift of gems on each of seven days in turn, one a calendar day, then round again. Missing a
/// day does not set the row back. A gift taken can be doubled once more for a video. The manager decides, as the
/// game starts, what the gift popup offers today, and pays what is claimed.
class DailyRewardManager final : public Component {
public:
    static inline Ref<DailyRewardManager> Instance;
    static void Describe(Schema<DailyRewardManager>& schema);

    /// Days in the row.
    static constexpr int kDays = 7;

    /// Whether two moments fall on different calendar days.
    static bool IsOtherDay(DateTime a, DateTime b) { return a.Date() != b.Date(); }

    void Awake() override;
    void Start() override { Setup(); }
    void Check() const override;

    void Setup();
    void InitUI();
    void OnClickClaimBtn();
    void OnClickX2RewardBtn();
    void OnX2Reward();
    void OnRewardClaim(int day, bool x2);
    void ShowNoti(bool isShow);
    /// Shows every day as taken.
    void CompleteAllGift();

private:
    void ShowRow(int today, bool todayOpen);
    void ShowClaimed();

    std::vector<RewardData> dailyGiftsList;
    std::vector<Ref<UIDailyBtnGroup>> groupRewardList;
    Ref<Button> clampBtn;
    Ref<Image> clampImg;
    Ref<GameObject> x2RewardBtn;
    Ref<Text> claimText;
    Sprite normalSprite;
    Sprite claimedSprite;
    Ref<GameObject> notiClaimReward;
    Ref<GameObject> noGift;
    Ref<GameObject> haveGift;
    int timeSpan = 0;
    int currentDay = 0;
};

}  // namespace slurpkin
