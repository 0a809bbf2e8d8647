#pragma once

#include <vector>

#include "core/panels/Panel.h"
#include "daily/login/RewardData.h"
#include "daily/wheels/older/ItemList.h"
#include "engine/audio/AudioClip.h"
#include "platform/DateTime.h"

namespace slurpkin {

class Button;
class SpinLane;
class Text;

/// The wheel of eight lanes, each with a reward of coins, tickets, gems or a hero. It is flung, races, coasts and
/// creeps to a stop, and pays the lane under the arrow at once; a video doubles it. One spin a day is free, and a
/// video buys another.
class SpinPanel final : public Panel {
public:
    static inline Ref<SpinPanel> Instance;
    static void Describe(Schema<SpinPanel>& schema);

    /// What a hero that is already owned becomes.
    static constexpr int kOwnedHeroCoins = 1000;

    /// The lane under the arrow at the wheel's angle: lane i rests there at 360 / count × i degrees, give or take half
    /// a lane.
    static int LaneUnderArrow(float angle, int count);
    /// Whether a day has passed since the last free spin.
    static bool IsFreeSpinReady();
    /// Pays a reward into its balance. A hero is recorded as owned, so that it is not offered again.
    static void Pay(const RewardData& reward);

    void Check() const override;
    void PostInit() override { Instance = this; }
    void Update() override;

    void SetUp();
    void Spin();
    void AdSpin();
    void X2Reward();
    void ChooseNo();
    void Close() override;

    bool CanSpin() const { return canSpin; }
    const RewardData& CurrentResult() const { return currentResult; }
    int CurrentBlock() const { return currentBlock; }

private:
    void SetLanes();
    void StartSpin(Button& pressed, bool byVideo);
    Task<> Launch(Ref<Button> pressed);
    void Move(float deltaTime);
    void FollowArrow();
    void OnSpinSucceed();
    void Idle(float deltaTime);
    void ShowWait();
    void ShowOnly(Button* button);
    float Angle() const;

    std::vector<RewardData> rewardDatas;
    std::vector<Ref<SpinLane>> lanes;
    Ref<Button> freeSpinBtn;
    Ref<Button> adSpinBtn;
    Ref<Button> x2RewardBtn;
    Ref<Button> noThankBtn;
    Ref<GameObject> wheelTransform;
    AudioClip rollSFX, winSFX, startSFX, winSFX2, startSFX2;
    Ref<Text> timeText;
    Sprite coinSprite;
    ItemList itemList;

    // The motion. Speeds are in degrees per frame of a sixtieth of a second.
    float x = 1.1f;
    float a = 0;
    float startVel = 0;
    float rate = 0;
    /// The time left at top speed.
    float check2Timer = 0;
    /// Top speed reached; its time held; creeping to the stop.
    bool check = false;
    bool check2 = false;
    bool check3 = false;
    bool isSpinning = false;

    int lastBlock = -1;
    int highLightIndex = 0;
    float waitTimer = 0;
    float timer = 0;
    /// When the last roll sounded, so that a fast wheel does not drown in them.
    double lastRollTime = -1;
    bool isWaitingFreeSpin = false;
    /// The lane of the prize on show, until it is doubled or declined, or the next spin; -1 for none.
    int targetedBlock = -1;
    /// No spin from the press until the wheel has stopped.
    bool canSpin = true;
    bool adSpin = false;
    RewardData currentResult;
    int currentBlock = 0;
};

}  // namespace slurpkin
