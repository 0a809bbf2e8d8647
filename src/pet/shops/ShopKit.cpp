/*
 * Holds the small steps the shop screens share: paying in gems, moving the selection frame,
 * scrolling a grid and writing a video count.
 */
#include "pet/shops/ShopKit.h"

#include <fmt/core.h>

#include "core/panels/PanelManager.h"
#include "core/wallet/CoinManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "pet/gifts/DIYModePanel.h"

namespace slurpkin {

void OpenShortOfGems(Panel* opener) {
    PanelManager::GetPanel<DIYModePanel>(
        [opener = Ref(opener)](DIYModePanel& panel) { panel.SetUp(kShortOfGemsText, false, opener.Get()); });
}

// A price equal to the balance is accepted: 50 gems buy an item at 50 and leave 0. The caller
// hands over the goods only on true.
bool PayGems(int price, Panel* opener) {
    if (CoinManager::Instance->currentHint() < price) {
        OpenShortOfGems(opener);
        return false;
    }
    CoinManager::Instance->AddHint(-price);
    return true;
}

void PutFrameOn(GameObject& frame, GameObject& button) {
    // The frame becomes the button's child, so that it scrolls and hides with it.
    frame.SetParent(&button);
    // Scale and position are relative to the new parent, so they are set after the move.
    frame.SetLocalScale(1);
    frame.SetLocalPosition(Vec2{0});
    frame.SetActive(true);
}

void ScrollToTop(const GameObject& content) {
    // Does nothing when no scroll view stands above the content.
    if (ScrollView* view = content.GetInParent<ScrollView>()) view->ScrollToStart();
}

std::string VideoCount(int watched, int required) {
    return fmt::format("{}/{}", watched, required);
}

}  // namespace slurpkin
