#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/ClassInfo.h"

namespace slurpkin {

/// The key of a template or a scene. As a field it must name one that exists.
struct TemplateRef {
    explicit operator bool() const { return !key.empty(); }
    bool operator==(const TemplateRef&) const = default;

    std::string key;
};

void Decode(const DataNode& node, TemplateRef& reference, const DecodeContext& context);

/// Builds a template now, under `parent` or at the top. Throws a `DataError` when it is missing or broken.
GameObject& Instantiate(const TemplateRef& reference, GameObject* parent = nullptr);

/// Reads the template off the main thread and builds it in a later frame. When the parent has gone by then, nothing is
/// built and the awaiting flow is cancelled.
Task<Ref<GameObject>> InstantiateAsync(TemplateRef reference, Ref<GameObject> parent = nullptr);

/// Builds another of an object that came from a template, as that template has it, not as it is now.
GameObject& Clone(const GameObject& original, GameObject* parent);

/// A scene that is being read while the present one still shows.
class SceneLoad {
public:
    SceneLoad() = default;
    explicit SceneLoad(const TemplateRef& scene);

    bool IsValid() const { return state != nullptr; }
    /// A load that failed counts as a fault and is never done.
    bool IsDone() const;
    float PercentComplete() const { return IsDone() ? 1 : 0; }
    /// At the end of this frame the scene replaces all that is not kept across scenes.
    void Activate() const;

private:
    struct State;

    static Task<> Read(std::shared_ptr<State> state);

    std::shared_ptr<State> state;
};

/// Reads a scene and activates it.
Task<> LoadScene(TemplateRef scene);

}  // namespace slurpkin
