#pragma once

#include <vector>

#include "core/panels/Panel.h"
#include "daily/wheels/older/WeightedValue.h"

namespace slurpkin {

class Button;
class Text;

/// The first wheel: six prizes of gems, drawn by weight. One spin a day is free; after it, a video buys another, and
/// a countdown tells how long until tomorrow's.
class SpinPanelOld final : public Panel {
public:
    static inline Ref<SpinPanelOld> Instance;
    static void Describe(Schema<SpinPanelOld>& schema);

    static constexpr float kTurn = 360;

    /// Each prize number as many times as its weight rounded up, so that a uniform pick from it draws by weight.
    static std::vector<int> DrawList(const std::vector<WeightedValue>& weights);
    /// The place of a prize number in the table; -1 when it has none.
    static int IndexOfPrize(const std::vector<WeightedValue>& weights, int prize);
    /// Where the wheel comes to rest with prize `index` under the pointer, after so many whole turns clockwise.
    static float RestAngle(int turns, int index, float anglePerItem);

    void Check() const override;
    void PostInit() override { Instance = this; }
    void Start() override;

    void SetUp();
    void OnClickFreeSpin();
    void OnClickAdsSpin();
    void Close() override;
    void OnclickShopCoin();

    const std::vector<WeightedValue>& Weights() const { return PricesWithWeights; }
    bool IsSpinning() const { return spinning; }

private:
    void Spin(bool free);
    Task<> Turn(float from, float to, int turns, int prize, bool free);
    Task<> Tick();
    Task<> Countdown();
    void StartCountdown();
    void ShowUsedFreeSpin();
    void OfferFreeSpin();

    Ref<Text> onCountdownText;
    Ref<Button> freeSpin;
    Ref<Button> adsSpin;
    /// Blocker 1 stands over the wheel once the free spin is used; blocker 2 over the whole panel while it turns.
    Ref<GameObject> maskBtn1;
    Ref<GameObject> maskBtn2;
    Ref<GameObject> spinObj;
    std::vector<int> rewardList;
    std::vector<Ref<Text>> coinTextList;

    int coinReward = 0;
    std::vector<WeightedValue> PricesWithWeights = {{1, 0}, {2, 64.8f}, {3, 0.2f}, {4, 10}, {5, 20}, {6, 5}};
    /// Units of time that the wheel turns per whole turn; they pass at `kUnitsPerSecond`.
    float SpinDuration = 5;
    std::vector<int> drawList;
    bool spinning = false;
    float anglePerItem = 0;
    float timer = 0;
    /// The first gap between two ticks, the shortest and the shortest while slowing down.
    float timeDelay = 0.2f;
    float upSpeed = 0.1f;
    float downSpeed = 0.3f;
    Routine countdownRoutine;
};

}  // namespace slurpkin
