/*
 * Holds the objects in a map that owns them and drives their components through the frame. Enabled
 * components enter `running` and, until started, `unstarted`; `CallRunning` starts what waits
 * before it calls back. Destruction is put off to `EndFrame`, which empties `doomed`, swaps scenes
 * if asked, starts the newcomers and only then prunes `running`. Callbacks go through `Guarded`.
 */
#include "engine/scene/Scene.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Use.h"

namespace slurpkin {
namespace {

std::vector<GameObject*> Subtree(GameObject& top) {
    std::vector<GameObject*> all;
    top.ForEachInTree([&all](GameObject& object) { all.push_back(&object); });
    return all;
}

}  // namespace

Scene::Scene() : root(&NewObject()) {}

GameObject& Scene::NewObject() {
    std::unique_ptr<GameObject> object(new GameObject());
    GameObject& created = *object;
    objects.emplace(&created, std::move(object));
    return created;
}

void Scene::Enlist(Component& component) {
    // `listed` outlasts a stop until `DropStopped`, so a component switched off and on within a
    // frame isn't entered twice.
    if (!std::exchange(component.listed, true)) running.push_back(&component);
    if (!component.started) unstarted.emplace_back(&component);
}

void Scene::StartPending() {
    while (!unstarted.empty()) {
        // The list is swapped out because `Start` may enlist more, which the outer loop picks up.
        // A stopped component drops out unstarted, and `Enlist` enters it again later.
        for (const Ref<Component>& pending : std::exchange(unstarted, {})) {
            Component* component = pending.Get();
            if (component == nullptr || !component->running || std::exchange(component->started, true)) continue;
            Guarded(typeid(*component), [component] { component->Start(); });
        }
    }
}

void Scene::CallRunning(void (Component::*callback)()) {
    StartPending();
    // By index: a callback may enable further components.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // Stays valid through the pass because stopped components are only flagged. Those enabled
        // meanwhile lie beyond `count` and wait for the next pass.
        Component& component = *running[i];
        if (component.running && component.started) Guarded(typeid(component), [&] { (component.*callback)(); });
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    for (const GameObject* object : Subtree(*root)) Notify(*object, call);
}

void Scene::EndFrame() {
    DestroyDoomed();
    if (nextScene) {
        for (GameObject* top : root->children) {
            if (!top->keptAcrossScenes) top->Destroy();
        }
        // The old scene must be gone before the new one is built.
        DestroyDoomed();
        try {
            // Emptied before the call, so a `Replace` made while building is kept for the next
            // frame's end.
            std::exchange(nextScene, nullptr)();
        } catch (const std::exception& error) {
            FailedToLoad(error);
        }
    }
    StartPending();
    DropStopped();
    Use<Scheduler>().Sweep();
}

void Scene::FailedToLoad(const std::exception& error) {
    ReportFault(typeid(Scene), error);
    broken = true;
}

void Scene::DestroyDoomed() {
    while (!doomed.empty()) {
        for (const Ref<GameObject>& object : std::exchange(doomed, {})) {
            // A child doomed along with its parent is already gone here, and its handle is false.
            if (object) DestroyNow(*object);
        }
    }
}

void Scene::DestroyNow(GameObject& top) {
    top.SetActive(false);
    for (const GameObject* object : Subtree(top)) {
        for (size_t i = 0; i < object->components.size(); ++i) {
            Component& component = *object->components[i];
            if (component.awake) Guarded(typeid(component), [&] { component.OnDestroy(); });
        }
    }
    top.Detach();
    // Collected afresh, as `OnDestroy` may have changed the tree.
    Free(Subtree(top));
}

// Handles turn false and flows are dropped while the memory is still there, so a flow's locals may touch their owner
// as they are destroyed.
void Scene::Free(const std::vector<GameObject*>& gone) {
    for (GameObject* object : gone) {
        object->Expire();
        for (const std::unique_ptr<Component>& component : object->components) {
            component->running = false;
            component->Expire();
        }
    }
    Use<Scheduler>().Sweep();
    // `running` holds bare pointers, so they must go before the components are deleted.
    DropStopped();
    // Components go before any object, so their destructors still find every object of the group
    // in memory.
    for (GameObject* object : gone) object->components.clear();
    for (const GameObject* object : gone) objects.erase(object);
}

void Scene::DropStopped() {
    std::erase_if(running, [](Component* component) {
        component->listed = component->running;
        return !component->listed;
    });
}

void Scene::Clear() {
    Use<Scheduler>().StopAll();
    std::vector<GameObject*> all = Subtree(*root);
    // The root comes first in its own subtree and is spared.
    all.erase(all.begin());
    root->children.clear();
    Free(all);
}

void Notify(const GameObject& object, const std::function<void(Component&)>& call) {
    // Both conditions are checked anew each time: a call may add components, or deactivate the
    // object and so end the round.
    for (size_t i = 0; i < object.Components().size() && object.ActiveInHierarchy(); ++i) {
        Component& component = *object.Components()[i];
        Guarded(typeid(component), [&] { call(component); });
    }
}

}  // namespace slurpkin
