/*
 * Offers more storage for a video. `SetUp` shows the usage now and after the upgrade, a tap starts
 * the video, and its callback raises the saved limit. A disabled button marks an opening whose
 * reward has been given.
 */
#include "pet/shops/UpgradePanel.h"

#include "core/kit/Click.h"
#include "core/saved/PrefInfo.h"
#include "core/services/GrantAfterVideo.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "pet/shops/Pantry.h"

namespace slurpkin {

SLURPKIN_COMPONENT(UpgradePanel);

void UpgradePanel::Describe(Schema<UpgradePanel>& schema) {
    schema.Base<Panel>();
    schema.Field("fromText", &UpgradePanel::fromText);
    schema.Field("toText", &UpgradePanel::toText);
    schema.Field("btn", &UpgradePanel::btn);
    schema.Action("SetUp", &UpgradePanel::SetUp);
    schema.Action("OnClickWatchAd", &UpgradePanel::OnClickWatchAd);
    schema.Action("OnClickClose", &UpgradePanel::OnClickClose);
}

void UpgradePanel::SetUp() {
    canClick = true;
    // `OnRewardAd` leaves the button disabled, so each opening has to enable it again.
    btn->interactable = true;
    fromText->SetText(Pantry::Usage());
    toText->SetText(Pantry::Usage(kMorePlaces));
    Show();
}

void UpgradePanel::OnClickWatchAd() {
    if (!Click(canClick) || !btn->interactable) return;
    GrantAfterVideo(
        [self = Ref(this)] {
            // The places are the player's once the video has been watched, whatever became of the panel.
            if (self && self->btn->interactable) {
                // If the button is already off, this opening has had its places and nothing more
                // is granted.
                self->OnRewardAd();
            } else if (!self) {
                PrefInfo::SetLimitItem(PrefInfo::GetLimitItem() + kMorePlaces);
            }
        },
        "REWARDAD_UPGRADESTORAGE");
}

void UpgradePanel::OnRewardAd() {
    PlaySound(SFX::rewardSFX);
    // The limit is saved before `Close`, so that an opener refreshing from `hidePanel` reads the
    // new one.
    PrefInfo::SetLimitItem(PrefInfo::GetLimitItem() + kMorePlaces);
    btn->interactable = false;
    canClick = false;
    Close();
}

void UpgradePanel::OnClickClose() {
    if (!ClickOnce(canClick)) return;
    Close();
}

}  // namespace slurpkin
