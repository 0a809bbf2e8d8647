#pragma once

#include <functional>

#include "core/sound/SFX.h"

namespace slurpkin {

class GameObject;

/// What is heard when a flying reward is credited.
struct RewardSound {
    SFX name;
    float volume;
};

inline constexpr RewardSound kCoinSound{SFX::coinSFX, 0.5f};
inline constexpr RewardSound kRewardSound{SFX::rewardSFX, 1};
/// For a reward whose sound was played as it set off.
inline constexpr RewardSound kNoSound{SFX::coinSFX, 0};

/// Flies `icons` coins from an object into the top bar; then sounds, credits `amount` and calls `then`. It holds only
/// values, so the reward arrives even when the panel that gave it has closed. An amount of 0 brings the counter up to
/// a balance that was saved beforehand.
void FlyCoins(int icons, const GameObject* from, int amount, RewardSound sound = kCoinSound,
              std::function<void()> then = {});
/// The same for what the player knows as gems: the hint balance.
void FlyGems(int icons, const GameObject* from, int amount, RewardSound sound = kCoinSound,
             std::function<void()> then = {});

}  // namespace slurpkin
