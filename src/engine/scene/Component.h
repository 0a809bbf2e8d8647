#pragma once

#include <functional>
#include <string>

#include "engine/async/Wait.h"
#include "engine/scene/GameObject.h"

namespace slurpkin {

class Collider;
template <class T>
class Schema;

/// A piece of behaviour on an object. Subclasses override the callbacks they need, name their fields and actions in a
/// static `Describe`, and register with `SLURPKIN_COMPONENT`. What a callback throws is counted as a fault.
class Component : public Tracked {
public:
    /// The object this component sits on. Not yet available in a constructor.
    GameObject& Object() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the scene: the per-frame callbacks run.
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the flow up to its first wait. It stops for good when the object is switched off, and does not start on
    /// an object that is off.
    Routine StartRoutine(Task<> routine);
    void StopAllRoutines() { ++routineGeneration; }
    /// Like a routine, but it goes on while the object is off. It ends with the component.
    Routine StartTask(Task<> task);
    /// Calls back after a delay in game time, unless the component is gone by then.
    Routine Invoke(float seconds, std::function<void()> callback);

    /// For the asset check, on a freshly built template that was never woken: throws when the values break a rule
    /// that the code relies on.
    virtual void Check() const {}

    /// Once, when the object first becomes active. The template's fields are set by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update, when everything that came with it is awake.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After routines and tweens; where animators, skeletons and particles advance.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was woken.
    virtual void OnDestroy() {}

    // The pointer, on a collider of the same object.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseExit() {}

    // Another collider met one of this object, or one that belongs to this object's body.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// At every later step of an overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    /// A particle of `system` hit a collider of this object.
    virtual void OnParticleCollision(GameObject& /*system*/) {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    void Wake();
    /// Calls `OnEnable` or `OnDisable` if one is due.
    void SyncRunning();

    GameObject* object = nullptr;
    int routineGeneration = 0;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool listed = false;
};

}  // namespace slurpkin
