#pragma once

#include "core/kit/MyDebug.h"
#include "engine/scene/Component.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Use.h"

namespace slurpkin {

/// A component that exists exactly once: it is found in the scene on first use, or else created.
template <class T>
class SingletonComponent : public Component {
public:
    static T& Instance() {
        if (!instance) instance = &FindOrCreate();
        return *instance;
    }
    /// For clean-up code, which must not bring the singleton back.
    static bool Exists() { return static_cast<bool>(instance); }

private:
    static T& FindOrCreate() {
        const std::vector<T*> found = Use<Scene>().FindAll<T>();
        if (found.size() == 1) return *found.front();

        const std::string name = ReadableName(typeid(T));
        if (!found.empty()) {
            MyDebug::LogError("You have more than one " + name +
                              " in the Scene. You only need one - it's a singleton!");
        }
        for (T* rival : found) rival->Object().Destroy();
        GameObject& object = GameObject::Create(name);
        object.KeepAcrossScenes();
        return object.Add<T>();
    }

    static inline Ref<T> instance;
};

}  // namespace slurpkin
