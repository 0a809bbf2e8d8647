#pragma once

#include "core/panels/NewPanel.h"

namespace slurpkin {

class Button;
class Text;

/// Twenty more places in the pet's storage for a video, once per opening. It closes itself after the upgrade; an
/// opener that shows the capacity refreshes it from `hidePanel`.
class UpgradePanel final : public NewPanel<UpgradePanel> {
public:
    static void Describe(Schema<UpgradePanel>& schema);
    static constexpr int kMorePlaces = 20;
    void OnBack() override { OnClickClose(); }

    void SetUp();
    void OnClickWatchAd();
    void OnClickClose();
    void OnRewardAd();

private:
    Ref<Text> fromText;
    Ref<Text> toText;
    Ref<Button> btn;
    bool canClick = false;
};

}  // namespace slurpkin
