/*
 * Registers with the GameLogic in Start and leaves it in OnDestroy, where Exists is asked first so
 * that clean-up does not call Instance needlessly.
 */
#include "core/kit/TestUpdate.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(TestUpdate);

void TestUpdate::Start() {
    GameLogic::Instance().RegisterUpdateableObject(*this);
}

void TestUpdate::OnDestroy() {
    if (GameLogic::Exists()) GameLogic::Instance().DeregisterUpdateableObject(*this);
}

void TestUpdate::OnUpdate(float /*dt*/) {
    MyDebug::Log("ecececec");
}

}  // namespace slurpkin
