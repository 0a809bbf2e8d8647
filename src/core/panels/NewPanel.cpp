/*
 * Closes a created panel once: it is hidden, its opener's handlers run, and then it is released.
 */
#include "core/panels/NewPanel.h"

#include <utility>

#include "core/kit/AddressManager.h"
#include "core/panels/PanelManager.h"

namespace slurpkin {

void CreatedPanel::Deactive() {
    if (std::exchange(deactivated, true)) return;
    PanelManager::OnPanelHidden();
    Object().SetActive(false);
    // The event is emptied before it runs, so no handler stays behind.
    std::exchange(hidePanel, {})();
    Destroy();
}

void CreatedPanel::Destroy() {
    PanelManager::RemovePanel(typeid(*this), *this);
    AddressManager::ReleasInstance(&Object());
}

}  // namespace slurpkin
