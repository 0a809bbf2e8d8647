/*
 * Loads the assets kind by kind and gathers the error texts instead of stopping at the first.
 * Templates take two passes: one notes which are used by others, the next builds the rest and has
 * their components check themselves. Last, the registered classes are searched for panels without
 * a template.
 */
#include "playtest/AssetCheck.h"

#include <functional>
#include <set>

#include <fmt/core.h>

#include "core/panels/NewPanel.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/skeleton/Skeleton.h"

namespace slurpkin::playtest {
namespace {

class Checker {
public:
    explicit Checker(AssetStore& assets) : assets(assets) {}

    std::vector<std::string> Run() {
        for (const std::string& key : assets.Keys(AssetStore::kTable)) Try([&] { assets.Table(key); });
        for (const std::string& key : assets.Keys(AnimatorRef::kEnding))
            Try([&] { assets.File(key, AnimatorRef::kEnding); });
        for (const std::string& key : assets.Keys(".rig.yaml")) Try([&] { RigAsset::Load(key); });

        const std::vector<std::string> templates = assets.Keys(AssetStore::kTemplate);
        // This pass must finish before any template is built, since a piece may stand earlier in
        // the list than its user.
        for (const std::string& key : templates) Try([&] { NoteUses(*assets.File(key, AssetStore::kTemplate)); });
        // A piece of other templates is checked in them: alone it may lack parameters and neighbours.
        for (const std::string& key : templates) {
            Try([&] {
                // Pieces are known by address, which relies on the store returning the same node
                // for a key each time.
                if (!pieces.contains(assets.File(key, AssetStore::kTemplate).get())) CheckTemplate(key);
            });
        }
        for (const ClassInfo* type : ClassInfo::All()) CheckPanelHasTemplate(*type);
        return {problems.begin(), problems.end()};
    }

private:
    /// `place` is for an error that does not name its own.
    void Try(const std::function<void()>& check, const DataNode* place = nullptr) {
        try {
            check();
        } catch (const DataError& error) {
            problems.insert(error.what());
        } catch (const std::exception& error) {
            problems.insert(place != nullptr ? fmt::format("{}: {}", place->Where(), error.what()) : error.what());
        }
    }

    // Stays within one file: what a used template uses in turn is noted when `Run` comes to that
    // file.
    void NoteUses(const DataNode& node) {
        if (node.key == "use" && assets.Has(node.text, AssetStore::kTemplate)) {
            pieces.insert(assets.File(node.text, AssetStore::kTemplate).get());
        }
        for (const DataNode& child : node.children) NoteUses(child);
    }

    void CheckTemplate(const std::string& key) {
        TemplateBuilder builder;
        // The loop below still calls the components, which relies on `Destroy` not freeing them at
        // once.
        builder.BuildAsleep(assets.Template(key), nullptr).Destroy();
        // Each component has its own `Try`, so one that throws does not keep the others from being
        // checked.
        for (const TemplateBuilder::Built& built : builder.Components())
            Try([&] { built.component->Check(); }, built.node);
    }

    void CheckPanelHasTemplate(const ClassInfo& type) {
        // The cast needs an object to look at. A class without `create` gives null, fails the cast
        // and is passed over.
        const std::unique_ptr<Component> sample(type.create != nullptr ? type.create() : nullptr);
        if (dynamic_cast<CreatedPanel*>(sample.get()) != nullptr && !assets.Has(type.name, AssetStore::kTemplate)) {
            problems.insert(fmt::format("{0} needs exactly one template named {0}.yaml", type.name));
        }
    }

    AssetStore& assets;
    std::set<const DataNode*> pieces;
    /// A set, because a fault in a shared piece shows in each of its users.
    std::set<std::string> problems;
};

}  // namespace

std::vector<std::string> CheckAssets(AssetStore& assets) {
    return Checker(assets).Run();
}

}  // namespace slurpkin::playtest
