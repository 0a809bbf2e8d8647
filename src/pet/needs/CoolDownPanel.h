#pragma once

#include "core/panels/NewPanel.h"

namespace slurpkin {

class Text;

/// The angry pet's panel: it counts the anger down and lets the player end it early for coins or a video.
class CoolDownPanel final : public NewPanel<CoolDownPanel> {
public:
    static void Describe(Schema<CoolDownPanel>& schema);

    void Update() override;
    void OnApplicationFocus(bool focused) override { isCounting = focused && canClick; }

    /// Starts the anger, or goes on with the one that runs, and shows the panel. An anger that has ended meanwhile
    /// is ended without showing it.
    void SetUp();
    void SetTime();
    void OnReward();

    void OnClickBuy();
    void OnClickAd();
    void OnClickClose();

    /// "Wait for 01:30".
    static std::string CountdownText(double secondsLeft);

private:
    void Finish();

    Ref<Text> priceText;
    Ref<Text> countText;
    int coinPrice = 100;
    bool canClick = true;
    bool isCounting = false;
};

}  // namespace slurpkin
