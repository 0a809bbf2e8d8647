#pragma once

#include "core/panels/NewPanel.h"

namespace slurpkin {

class Button;

/// Offers coins for a rewarded video, to a player who is short of them.
class BuyCoinPanel final : public NewPanel<BuyCoinPanel> {
public:
    static void Describe(Schema<BuyCoinPanel>& schema);

    void SetUp();
    void OnWatchAds() const;
    void OnClickClose();

private:
    /// Pays also when the panel has been closed by the time the video ends.
    static void OnReward();

    Ref<Button> btnAd;
    bool canClick = false;
};

}  // namespace slurpkin
