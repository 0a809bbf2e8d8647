/*
 * Reads a bank into one recipe per clip, and bakes or fingerprints each on demand. The recipes of
 * a bank share its parsed tree, and each points at its own node inside it. Baking mixes the
 * layers, adds the room, finishes the clip as a loop or an effect and encodes it; fingerprinting
 * walks the same node, with parts and tunes written out in full.
 */
#include "bake/sound/Recipe.h"

#include <fmt/core.h>

#include "bake/sound/Effects.h"
#include "bake/sound/LayerMixer.h"
#include "bake/sound/Mastering.h"

namespace slurpkin::bake {
namespace {

constexpr std::string_view kPartsKey = "parts";
constexpr float kDefaultLoudness = -18;
/// How long the last notes of a loop may ring on. Any more, and the loop was given the wrong length.
constexpr float kMaxLoopTailSeconds = 3;

}  // namespace

std::vector<Recipe> Recipe::LoadBank(const Path& file) {
    Recipe recipe;
    recipe.bank = std::make_shared<const DataNode>(DataNode::LoadFile(file, file));
    recipe.folder = file.parent_path();
    std::vector<Recipe> recipes;
    for (const DataNode& entry : recipe.bank->Entries()) {
        if (entry.key == kPartsKey) continue;
        if (entry.key.find_first_of("/. ") != std::string::npos) entry.Fail("a clip's name is one plain word");
        // The one object serves as a template: each push_back copies it with the current node. The
        // node stays valid because every copy also holds the shared tree.
        recipe.node = &entry;
        recipes.push_back(recipe);
    }
    return recipes;
}

std::string Recipe::Fingerprint() const {
    return FingerprintOf(*node);
}

std::string Recipe::Bake() const {
    node->AllowOnly({"layers", "loudness", "room", "loop"});
    const float loudness = Limits{-40, -6}.Read(*node, "loudness", kDefaultLoudness);
    // Each bake has its own studio and so its own temporary folder. It must outlive the mixer,
    // which keeps a reference to it.
    const Studio studio;
    Wave wave = LayerMixer(*this, studio).Mix(node->At("layers"));
    if (const DataNode* room = node->Find("room")) Effects::Reverberate(wave, kFraction.Read(*room));

    if (const DataNode* loop = node->Find("loop")) {
        const float seconds = Limits{0.1f, kSeconds.max}.Read(*loop);
        // The room has been added by now, so its tail counts too. For a loop of 8 s, a sound of
        // 9.5 s leaves a tail of 1.5 s and passes; one of 12 s or 7.9 s fails.
        const float tail = SecondsAt(wave.Frames()) - seconds;
        if (tail < 0 || tail > kMaxLoopTailSeconds) {
            loop->Fail(fmt::format("the loop does not fit its sound, which lasts {:.2f} s", seconds + tail));
        }
        Mastering::FinishLoop(wave, FramesIn(seconds), loudness);
    } else {
        Mastering::FinishEffect(wave, loudness);
    }
    return Mastering::Encode(std::move(wave), studio);
}

const DataNode& Recipe::PartFor(const DataNode& use) const {
    const DataNode* parts = bank->Find(kPartsKey);
    const DataNode* part = parts != nullptr ? parts->Find(use.AsText()) : nullptr;
    // Comparing with the part's last layer also rejects a `use` inside that very part. The
    // recursion in LayerMixer::Mix and in FingerprintOf relies on this to end.
    if (part == nullptr || part->Items().empty() || part->Items().back().line >= use.line) {
        use.Fail(fmt::format("there is no part \"{}\" above this line", use.text));
    }
    return *part;
}

Path Recipe::TuneFor(const DataNode& tune) const {
    const Path path = folder / tune.AsText();
    if (!is_regular_file(path)) tune.Fail(fmt::format("there is no tune \"{}\"", tune.text));
    return path;
}

// Brackets keep the nesting in the text, as in "gain(-6)". A part's content and a tune's bytes are
// put in as well, so editing either changes the fingerprint although the clip's own lines stay the
// same.
std::string Recipe::FingerprintOf(const DataNode& value) const {
    std::string text = value.key + "(" + value.text;
    if (value.key == "use") text += FingerprintOf(PartFor(value));
    if (value.key == "tune") text += ReadFile(TuneFor(value));
    for (const DataNode& child : value.children) text += FingerprintOf(child);
    return text + ")";
}

}  // namespace slurpkin::bake
