#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace slurpkin {

/// Owns every object, calls the running components each frame and destroys what was doomed at the frame's end.
/// Reach it with `Use<Scene>()`.
class Scene {
public:
    Scene();

    /// The nameless parent of the objects at the top.
    GameObject& Root() const { return *root; }
    size_t ObjectCount() const { return objects.size(); }

    /// The components of that class on active objects, in hierarchy order.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found = root->GetAllInChildren<T>();
        std::erase_if(found, [](const T* component) { return !component->Object().ActiveInHierarchy(); });
        return found;
    }

    /// At the end of the frame, destroys all that is not kept across scenes and then calls `buildNext`.
    void Replace(std::function<void()> buildNext) { nextScene = std::move(buildNext); }
    /// Counts the fault of a scene that could not be read or built. Without its scene the run cannot go on.
    void FailedToLoad(const std::exception& error);
    bool IsBroken() const { return broken; }

    // The steps of a frame, for the engine.
    void StartPending();
    void CallRunning(void (Component::*callback)());
    /// Calls every woken component on an active object.
    void Broadcast(const std::function<void(Component&)>& call);
    void EndFrame();
    /// Frees everything, without callbacks.
    void Clear();

private:
    friend class Component;
    friend class GameObject;

    GameObject& NewObject();
    void Enlist(Component& component);
    void Doom(GameObject& object) { doomed.emplace_back(&object); }
    void DestroyDoomed();
    void DestroyNow(GameObject& top);
    void DropStopped();
    void Free(const std::vector<GameObject*>& gone);

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    GameObject* root;
    /// In the order they were enabled. One that has stopped running stays until the end of the frame.
    std::vector<Component*> running;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<GameObject>> doomed;
    std::function<void()> nextScene;
    bool broken = false;
};

/// Calls every woken component of an object, as the pointer and the physics do. What one throws is a fault.
void Notify(const GameObject& object, const std::function<void(Component&)>& call);

}  // namespace slurpkin
