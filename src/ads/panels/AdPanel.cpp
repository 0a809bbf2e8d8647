/*
 * Publishes itself for the ad rules to hide, and starts hidden without ads.
 */
#include "ads/panels/AdPanel.h"

#include "core/saved/PrefInfo.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(AdPanel);

void AdPanel::Start() {
    Instance = this;
    if (!PrefInfo::IsUsingAd()) Object().SetActive(false);
}

}  // namespace slurpkin
