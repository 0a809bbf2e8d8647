#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "platform/DateTime.h"

namespace slurpkin {

/// The player's lives. One comes back per interval, also while the game is closed, and the interval grows with the
/// player's progress.
class HeartManager final : public Component {
public:
    enum class StateDropdown { On, Off };

    static constexpr int MAX_HEART = 5;
    /// Pairs of "up to this level" and minutes.
    static constexpr std::string_view REFILL_TIMES = "50-1,100-3,200-5,300-10,1000-15";

    static inline Ref<HeartManager> Instance;
    static inline Event<int> onUpdate;
    static inline Event<TimeSpan> onUpdateTime;
    static void Describe(Schema<HeartManager>& schema);

    void Awake() override;
    void Start() override { CatchUp(); }
    void OnApplicationPause(bool /*paused*/) override { CatchUp(); }
    void Update() override;

    void AddHeart(int amount);
    void UseHeart();
    void CheckRefillTime();
    int GetHeart() const { return currentHeart; }
    TimeSpan GetTimeLeft() const { return span; }
    bool IsFull() const { return currentHeart >= MAX_HEART; }

private:
    void CatchUp();
    void BeginInterval();
    void Announce() const;

    StateDropdown UseHeartCounter = StateDropdown::On;

    /// In minutes.
    float REFILL_TIME = 20;
    std::vector<int> levels;
    std::vector<float> refillRates;
    int currentHeart = MAX_HEART;
    /// Until the next life.
    TimeSpan span;
    /// Until the countdown's next tick.
    float timer = 1;
};

constexpr auto EnumNames(HeartManager::StateDropdown /*state*/) {
    return std::to_array<std::string_view>({"On", "Off"});
}

}  // namespace slurpkin
