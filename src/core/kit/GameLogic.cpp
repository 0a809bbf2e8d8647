/*
 * Holds plain pointers without owning them, each at most once, and calls them every frame from a
 * copy of the list.
 */
#include "core/kit/GameLogic.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"

namespace slurpkin {

SLURPKIN_COMPONENT(GameLogic);

void GameLogic::Update() {
    // An update may register and deregister.
    for (IUpdateable* obj : std::vector(updateableObjects)) {
        // An object that was deregistered earlier in this pass may be gone, so its pointer is only
        // compared, not followed. One registered during the pass waits for the next frame.
        if (IsRegistered(obj)) obj->OnUpdate(Time::DeltaTime());
    }
}

void GameLogic::RegisterUpdateableObject(IUpdateable& obj) {
    if (!IsRegistered(&obj)) updateableObjects.push_back(&obj);
}

void GameLogic::DeregisterUpdateableObject(IUpdateable& obj) {
    std::erase(updateableObjects, &obj);
}

bool GameLogic::IsRegistered(const IUpdateable* obj) const {
    return std::ranges::find(updateableObjects, obj) != updateableObjects.end();
}

}  // namespace slurpkin
