/*
 * Picks one of two home templates by a remote value, spawns it and shows it. SetUp starts
 * ShowHome, which waits for SpawnHome; that starts Spawn if need be and waits until its routine
 * has ended.
 */
#include "core/startup/MenuController.h"

#include <utility>

#include "ads/rules/MasterAdsController.h"
#include "core/kit/AddressManager.h"
#include "core/saved/PrefInfo.h"
#include "core/services/MasterControl.h"
#include "engine/scene/Schema.h"
#include "pet/home/Home.h"

namespace slurpkin {
namespace {

constexpr float kRemoteWaitSeconds = 5;

bool RemoteStepEnded() {
    return MasterControl::Instance && MasterControl::Instance->adsController->isLoadedFirebase;
}

}  // namespace

SLURPKIN_COMPONENT(MenuController);

void MenuController::Describe(Schema<MenuController>& schema) {
    schema.Field("homeOld", &MenuController::homeOld);
    schema.Field("homeNew", &MenuController::homeNew);
}

Task<> MenuController::SpawnHome() {
    if (home) co_return;
    if (!spawning) spawning = StartTask(Spawn());
    co_await WaitWhile([this] { return spawning.IsRunning(); });
}

void MenuController::SetUp(std::function<void()> then) {
    StartTask(ShowHome(std::move(then)));
}

Task<> MenuController::Spawn() {
    if (!PrefInfo::hasRemoteBuilding()) {
        // Without a stored value, the wait ends with the remote step or after five seconds,
        // whichever comes first, so a slow answer can delay the home but not block it.
        co_await WhenAny(WaitUntil(RemoteStepEnded), Delay(kRemoteWaitSeconds));
    }
    isNew = PrefInfo::isRemoteBuildin();
    const Ref<GameObject> object = co_await AddressManager::InstantiateAsync(isNew ? homeNew : homeOld, &Object());
    home = &object->Require<Home>();
    home->PostInit();
}

Task<> MenuController::ShowHome(std::function<void()> then) {
    co_await SpawnHome();
    // After a failed spawn there is nothing to show, and the caller's callback is not called.
    if (!home) co_return;
    home->SetUp();
    home->Show();
    if (then) then();
}

}  // namespace slurpkin
