#include "engine/assets/Templates.h"

#include <future>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Use.h"

namespace slurpkin {
namespace {

/// Brings a template into the store's cache, and takes at least until the next frame.
Task<> Prepare(TemplateRef reference) {
    AssetStore& store = AssetStore::Current();
    const auto policy = Engine::Current().IsRealTime() ? std::launch::async : std::launch::deferred;
    std::future<void> reading = std::async(policy, [&store, key = reference.key] { store.Template(key); });
    do {
        co_await NextFrame();
    } while (reading.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);
    reading.get();
}

void ActivateScene(const TemplateRef& scene) {
    Use<Scene>().Replace([scene] { Instantiate(scene); });
}

}  // namespace

void Decode(const DataNode& node, TemplateRef& reference, const DecodeContext& /*context*/) {
    if (!AssetStore::Current().Has(node.AsText(), AssetStore::kTemplate)) {
        node.Fail(fmt::format("there is no template '{}'", node.text));
    }
    reference.key = node.text;
}

GameObject& Instantiate(const TemplateRef& reference, GameObject* parent) {
    return TemplateBuilder().Build(AssetStore::Current().Template(reference.key), parent);
}

Task<Ref<GameObject>> InstantiateAsync(TemplateRef reference, Ref<GameObject> parent) {
    co_await Prepare(reference);
    if (parent.Expired()) throw Cancelled{};
    co_return &Instantiate(reference, parent.Get());
}

GameObject& Clone(const GameObject& original, GameObject* parent) {
    if (!original.source) throw std::logic_error(fmt::format("{} did not come from a template", original.Path()));
    return TemplateBuilder().Build(original.source, parent);
}

struct SceneLoad::State {
    TemplateRef scene;
    bool done = false;
};

SceneLoad::SceneLoad(const TemplateRef& scene) : state(std::make_shared<State>(State{scene})) {
    StartDetached(Read(state));
}

Task<> SceneLoad::Read(std::shared_ptr<State> state) {
    co_await Prepare(state->scene);
    state->done = true;
}

bool SceneLoad::IsDone() const {
    return state && state->done;
}

void SceneLoad::Activate() const {
    if (!IsDone()) throw std::logic_error("a scene was activated before it had loaded");
    ActivateScene(state->scene);
}

Task<> LoadScene(TemplateRef scene) {
    co_await Prepare(scene);
    ActivateScene(scene);
}

}  // namespace slurpkin
