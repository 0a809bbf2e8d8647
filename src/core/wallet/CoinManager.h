#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace slurpkin {

class CoinPanel;

/// The player's three balances and their counters on the screen. The player knows the hints as gems, and the gems as
/// spin tickets. The save is the only copy of a balance, so what a feature writes straight to it is never lost; the
/// counters catch up at the next change. Whoever pays compares the balance first.
class CoinManager final : public Component {
public:
    static inline Ref<CoinManager> Instance;

    // The types of counters, which are also the targets and sprites of the `RewardEffect`.
    static constexpr int kCoins = 0;
    static constexpr int kGems = 1;
    static constexpr int kHints = 2;
    /// In place of a counter's index.
    static constexpr int kAll = -1;

    void Awake() override { Instance = this; }

    int currentCoin() const;
    int currentGem() const;
    int currentHint() const;

    /// A negative amount pays.
    void AddCoin(int amount);
    void AddGem(int amount);
    void AddHint(int amount);

    void UpdateCoin(int coin);
    void UpdateGem(int gem);
    void UpdateHint(int hint);

    void AddPanelCoin(int type, CoinPanel& panel);
    void RemovePanel(int type, CoinPanel& panel);
    void UpdateText();

    /// Showing one counter hides the others of its type.
    void Show(int index) { ShowOnly(kCoins, index); }
    void Hide(int index) { HideCounters(kCoins, index); }
    void ShowGem(int index) { ShowOnly(kGems, index); }
    void HideGem(int index) { HideCounters(kGems, index); }

private:
    int Balance(int type) const;
    void ShowOnly(int type, int index);
    void HideCounters(int type, int index);

    /// By type, in the order they registered.
    std::array<std::vector<Ref<CoinPanel>>, 3> counters;
};

}  // namespace slurpkin
