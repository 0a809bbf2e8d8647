/*
 * Runs the grant at once in the developers' mode, and otherwise hands `MasterControl` a single
 * callback that picks between grant and refusal when the answer comes.
 */
#include "core/services/GrantAfterVideo.h"

#include "core/services/FireBaseManager.h"
#include "core/services/MasterControl.h"

namespace slurpkin {

void GrantAfterVideo(std::function<void()> grant, std::string eventName, std::function<void()> refused) {
    if (MasterControl::IsUnlockAll()) {
        grant();
        return;
    }
    MasterControl::Instance->ShowRewardedAd(
        [grant = std::move(grant), eventName = std::move(eventName), refused = std::move(refused)](bool watched) {
            if (watched) {
                // The grant goes first, so one that throws logs no event.
                grant();
                if (!eventName.empty()) FireBaseManager::LogEvent(eventName);
            } else if (refused) {
                refused();
            }
        });
}

}  // namespace slurpkin
