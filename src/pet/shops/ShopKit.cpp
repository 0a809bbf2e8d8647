#include "pet/shops/ShopKit.h"

#include <fmt/core.h>

#include "core/panels/PanelManager.h"
#include "core/wallet/CoinManager.h"
#include "pet/gifts/DIYModePanel.h"

namespace slurpkin {

void OpenShortOfGems(Panel& opener) {
    PanelManager::GetPanel<DIYModePanel>(
        [opener = Ref(&opener)](DIYModePanel& panel) { panel.SetUp(kShortOfGemsText, false, opener.Get()); });
}

bool PayGems(int price, Panel& opener) {
    if (CoinManager::Instance->GetHint() < price) {
        OpenShortOfGems(opener);
        return false;
    }
    CoinManager::Instance->AddHint(-price);
    return true;
}

std::string VideoCount(int watched, int required) {
    return fmt::format("{}/{}", watched, required);
}

}  // namespace slurpkin
