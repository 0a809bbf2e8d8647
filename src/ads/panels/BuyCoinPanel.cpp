/*
 * Runs the offer from SetUp, which arms the buttons, through the video to OnReward, which pays 25
 * coins. After paying, the video button is disabled and the panel closes, so another video needs a
 * new SetUp.
 */
#include "ads/panels/BuyCoinPanel.h"

#include "core/kit/Click.h"
#include "core/services/FireBaseManager.h"
#include "core/services/GrantAfterVideo.h"
#include "core/wallet/FlyReward.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"

namespace slurpkin {
namespace {

constexpr int kCoins = 25;
constexpr int kFlyingCoins = 15;

}  // namespace

SLURPKIN_COMPONENT(BuyCoinPanel);

void BuyCoinPanel::Describe(Schema<BuyCoinPanel>& schema) {
    schema.Base<Panel>();
    schema.Field("btnAd", &BuyCoinPanel::btnAd);
    schema.Action("SetUp", &BuyCoinPanel::SetUp);
    schema.Action("OnWatchAds", &BuyCoinPanel::OnWatchAds);
    schema.Action("OnClickClose", &BuyCoinPanel::OnClickClose);
}

void BuyCoinPanel::SetUp() {
    canClick = true;
    btnAd->interactable = true;
    Show();
}

void BuyCoinPanel::OnWatchAds() const {
    if (Click(canClick)) GrantAfterVideo(OnReward);
}

void BuyCoinPanel::OnReward() {
    // Paid before the check for the panel, because Instance may be null by now; the coins then get
    // no object to start from.
    FlyCoins(kFlyingCoins, Instance ? &Instance->Object() : nullptr, kCoins);
    FireBaseManager::LogEvent("Rewardad_BuyCoin");
    if (!Instance) return;
    Instance->btnAd->interactable = false;
    Instance->Close();
}

void BuyCoinPanel::OnClickClose() {
    if (ClickOnce(canClick)) Close();
}

}  // namespace slurpkin
