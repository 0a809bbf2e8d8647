/*
 * Turns template keys into game objects, either at once or after a background read. The waiting
 * variants go through Prepare, which returns the template's sprites, and hold on to these until
 * the objects are built. LoadScene reads and activates in one go, while SceneLoad keeps the result
 * until Activate is called.
 */
#include "engine/assets/Templates.h"

#include <algorithm>
#include <future>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Use.h"

namespace slurpkin {
namespace {

/// What a template shows at once. Holding it keeps the decoded pages until the template is built.
using Pictures = std::vector<Sprite>;

void FindPictures(const DataNode& node, Pictures& pictures) {
    if (node.key == "sprite" && node.IsText()) pictures.push_back(SpriteLibrary::Get().Find(node.text));
    for (const DataNode& child : node.children) FindPictures(child, pictures);
}

/// Brings a template into the store's cache and has its pictures decoded, so that its first frame need not wait for
/// them. Takes at least until the next frame.
Task<Pictures> Prepare(TemplateRef reference) {
    AssetStore& store = AssetStore::Current();
    // A deferred read starts no thread: `wait_for` reports `deferred`, not `timeout`, so the loop
    // ends after one frame and `get` does the reading. This way the frame count does not depend on
    // the speed of a thread.
    const auto policy = Engine::Current().IsRealTime() ? std::launch::async : std::launch::deferred;
    std::future<void> reading = std::async(policy, [&store, key = reference.key] { store.Template(key); });
    do {
        co_await NextFrame();
    } while (reading.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);
    // Rethrows in this flow whatever the read threw.
    reading.get();

    Pictures pictures;
    FindPictures(*store.Template(reference.key), pictures);
    while (!std::ranges::all_of(pictures, &Sprite::IsReady)) co_await NextFrame();
    co_return pictures;
}

void ActivateScene(const TemplateRef& scene, Pictures pictures) {
    // `held` is not read; it only keeps the pictures alive as long as the closure.
    Use<Scene>().Replace([scene, held = std::move(pictures)] { Instantiate(scene); });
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
    const Pictures held = co_await Prepare(reference);
    // Tested after the wait, since the parent may have been destroyed in the frames between.
    if (parent.Expired()) throw Cancelled{};
    co_return &Instantiate(reference, parent.Get());
}

GameObject& Clone(const GameObject& original, GameObject* parent) {
    if (!original.source) throw std::logic_error(fmt::format("{} did not come from a template", original.Path()));
    return TemplateBuilder().Build(original.source, parent);
}

// Shared by the handle and the reading flow, so the flow can finish after the SceneLoad is gone.
struct SceneLoad::State {
    TemplateRef scene;
    Pictures pictures;
    bool done = false;
};

SceneLoad::SceneLoad(const TemplateRef& scene) : state(std::make_shared<State>(State{scene})) {
    StartDetached(Read(state));
}

Task<> SceneLoad::Read(std::shared_ptr<State> state) {
    try {
        state->pictures = co_await Prepare(state->scene);
        // Set last, so a failed read leaves it false and Activate refuses.
        state->done = true;
    } catch (const std::exception& error) {
        Use<Scene>().FailedToLoad(error);
    }
}

bool SceneLoad::IsDone() const {
    return state && state->done;
}

void SceneLoad::Activate() const {
    if (!IsDone()) throw std::logic_error("a scene was activated before it had loaded");
    // The pictures move out of the shared state and from here on belong to the scene change.
    ActivateScene(state->scene, std::move(state->pictures));
}

Task<> LoadScene(TemplateRef scene) {
    try {
        ActivateScene(scene, co_await Prepare(scene));
    } catch (const std::exception& error) {
        // The error ends here, so a flow that awaits LoadScene goes on after a failed load.
        Use<Scene>().FailedToLoad(error);
    }
}

}  // namespace slurpkin
