/*
 * Changes the three saved balances and keeps the counters on the screen in step. An Add method
 * reads the saved balance, sums and hands the result to the matching Update method, which saves it
 * and then refreshes the registered counters from the save. A counter's place in the list of its
 * type is the index by which it is shown or hidden.
 */
#include "core/wallet/CoinManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/saved/PrefInfo.h"
#include "core/wallet/CoinPanel.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

int Sum(int balance, int amount) {
    using Limits = std::numeric_limits<int>;
    // Adds in 64 bits and clamps, so 2147483647 plus 1 stays 2147483647 instead of overflowing.
    // Zero is no floor: 5 and -8 give -3.
    return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + amount, Limits::min(), Limits::max()));
}

bool IsCounterType(int type) {
    return type >= CoinManager::kCoins && type <= CoinManager::kHints;
}

}  // namespace

SLURPKIN_COMPONENT(CoinManager);

int CoinManager::currentCoin() const {
    return PrefInfo::GetCoin();
}

int CoinManager::currentGem() const {
    return PrefInfo::GetGem();
}

int CoinManager::currentHint() const {
    return PrefInfo::TotalHint();
}

void CoinManager::AddCoin(int amount) {
    UpdateCoin(Sum(currentCoin(), amount));
}

void CoinManager::AddGem(int amount) {
    UpdateGem(Sum(currentGem(), amount));
}

void CoinManager::AddHint(int amount) {
    UpdateHint(Sum(currentHint(), amount));
}

void CoinManager::UpdateCoin(int coin) {
    PrefInfo::SetCoin(coin);
    UpdateText();
}

void CoinManager::UpdateGem(int gem) {
    PrefInfo::SetGem(gem);
    UpdateText();
}

void CoinManager::UpdateHint(int hint) {
    PrefInfo::SetHint(hint);
    UpdateText();
}

void CoinManager::AddPanelCoin(int type, CoinPanel& panel) {
    // The type is an index into an array of three, so a panel of another type is not registered.
    if (!IsCounterType(type)) return;
    counters[type].emplace_back(&panel);
    panel.UpdateData(Balance(type));
}

void CoinManager::RemovePanel(int type, CoinPanel& panel) {
    if (IsCounterType(type)) std::erase(counters[type], Ref(&panel));
}

// Refreshes all types, not just the changed one, which also picks up balances written straight to
// the save.
void CoinManager::UpdateText() {
    for (const int type : {kCoins, kGems, kHints}) {
        for (const Ref<CoinPanel>& counter : counters[type]) counter->UpdateData(Balance(type));
    }
}

int CoinManager::Balance(int type) const {
    if (type == kCoins) return currentCoin();
    return type == kGems ? currentGem() : currentHint();
}

// With three counters, index 1 shows the second and hides the other two; an index past the end
// hides them all.
void CoinManager::ShowOnly(int type, int index) {
    for (int i = 0; i < std::ssize(counters[type]); ++i) {
        if (index == kAll || index == i) {
            counters[type][i]->Show();
        } else {
            counters[type][i]->Hide();
        }
    }
}

// Unlike ShowOnly, this leaves the counters it does not name as they are.
void CoinManager::HideCounters(int type, int index) {
    for (int i = 0; i < std::ssize(counters[type]); ++i) {
        if (index == kAll || index == i) counters[type][i]->Hide();
    }
}

}  // namespace slurpkin
