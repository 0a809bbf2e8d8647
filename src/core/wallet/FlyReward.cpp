/*
 * Sends reward icons flying and credits the wallet on their arrival. FlyCoins and FlyGems each
 * pair an icon type with the CoinManager method that credits it; Fly packs the sound, the credit
 * and the callback into one function and hands it to RewardEffect.
 */
#include "core/wallet/FlyReward.h"

#include <utility>

#include "core/kit/Click.h"
#include "core/wallet/CoinManager.h"
#include "core/wallet/RewardEffect.h"

namespace slurpkin {
namespace {

using Credit = void (CoinManager::*)(int);

void Fly(int type, Credit credit, int icons, const GameObject* from, int amount, RewardSound sound,
         std::function<void()> then) {
    auto onArrival = [credit, amount, sound, then = std::move(then)] {
        if (sound.volume > 0) PlaySound(sound.name, sound.volume);
        (*CoinManager::Instance.*credit)(amount);
        // Comes after the credit, so the callback already finds the new balance.
        if (then) then();
    };
    RewardEffect::Instance->SetUp(icons, from, std::move(onArrival), false, type, 0, type);
}

}  // namespace

void FlyCoins(int icons, const GameObject* from, int amount, RewardSound sound, std::function<void()> then) {
    Fly(CoinManager::kCoins, &CoinManager::AddCoin, icons, from, amount, sound, std::move(then));
}

void FlyGems(int icons, const GameObject* from, int amount, RewardSound sound, std::function<void()> then) {
    Fly(CoinManager::kHints, &CoinManager::AddHint, icons, from, amount, sound, std::move(then));
}

}  // namespace slurpkin
