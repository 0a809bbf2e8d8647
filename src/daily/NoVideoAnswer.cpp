#include "daily/NoVideoAnswer.h"

#include "ads/adapter/IronSouceManager.h"
#include "core/dialogs/UINoInternetPanel.h"
#include "core/panels/PanelManager.h"
#include "core/services/MasterControl.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"

namespace slurpkin {
namespace {

/// Time for a video to begin, and for its reward to arrive once it has closed.
constexpr float kVideoStartSeconds = 1;
constexpr float kRewardArrivalSeconds = 1;

bool VideoPending() {
    return (IronSouceManager::Instance && IronSouceManager::Instance->isAD) ||
           PanelManager::HasPanel(typeid(UINoInternetPanel));
}

}  // namespace

void OnNoVideoAnswer(std::function<bool()> answered, std::function<void()> giveBack) {
    // The unlock-all build answers at once.
    if (MasterControl::IsUnlockAll()) return;
    StartDetached([](std::function<bool()> answered, std::function<void()> giveBack) -> Task<> {
        co_await Delay(kVideoStartSeconds);
        co_await WaitUntil([] { return !VideoPending(); });
        co_await Delay(kRewardArrivalSeconds);
        if (!answered()) giveBack();
    }(std::move(answered), std::move(giveBack)));
}

}  // namespace slurpkin
