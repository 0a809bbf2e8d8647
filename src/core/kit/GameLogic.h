#pragma once

#include <vector>

#include "core/kit/SingletonComponent.h"

namespace slurpkin {

/// Something that the `GameLogic` updates. It must deregister before it goes.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    virtual void OnUpdate(float dt) = 0;
};

/// Gives a per-frame call to objects that are no components, in the order they registered.
class GameLogic final : public SingletonComponent<GameLogic> {
public:
    void Update() override;

    void RegisterUpdateableObject(IUpdateable& obj);
    void DeregisterUpdateableObject(IUpdateable& obj);

private:
    bool IsRegistered(const IUpdateable* obj) const;

    std::vector<IUpdateable*> updateableObjects;
};

}  // namespace slurpkin
