/*
 * Loads every bank under the assets folder at once, but leaves the baking to the jobs it queues. A
 * job carries its output's name, a text made of the version and the recipe's fingerprint, and the
 * function that writes the file.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/sound/Recipe.h"

namespace slurpkin::bake {
namespace {

/// Raise this when the same recipe would bake differently.
constexpr const char* kVersion = "clip 1\n";
constexpr const char* kBankEnding = ".sounds.yaml";

}  // namespace

void AddSoundJobs(BakeJobs& jobs, const Path& assets) {
    for (const std::string& bank : FindKeys(assets, kBankEnding)) {
        for (const Recipe& recipe : Recipe::LoadBank(assets / (bank + kBankEnding))) {
            const std::string file = bank + "/" + recipe.Name() + ".ogg";
            // The function must capture by value, as it outlives the loop's variables. Its copy of
            // the recipe also keeps the bank's tree alive.
            jobs.push_back({file, kVersion + recipe.Fingerprint(), [=](const Path& out) {
                                WriteFile(out / file, recipe.Bake());
                                return std::vector<std::string>{file};
                            }});
        }
    }
}

}  // namespace slurpkin::bake
