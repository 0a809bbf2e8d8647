#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bake/Files.h"
#include "engine/assets/DataNode.h"

namespace slurpkin::bake {

/// How one clip is made: layers of notes, speech and synthesis, each shaped and placed in time (docs/sounds.md).
/// Mistakes are thrown as `DataError`s.
class Recipe {
public:
    /// The clips of a bank, without the parts that they share.
    static std::vector<Recipe> LoadBank(const Path& file);

    const std::string& Name() const { return node->key; }
    /// A text that changes whenever anything that the clip is made of does.
    std::string Fingerprint() const;
    /// The bytes of the finished Ogg file.
    std::string Bake() const;

    /// The layers of the part that a `use` names. A part stands above its users, so none can contain itself.
    const DataNode& PartFor(const DataNode& use) const;
    /// The ABC file that a `tune` names, from the bank's folder.
    Path TuneFor(const DataNode& tune) const;

private:
    std::string FingerprintOf(const DataNode& value) const;

    std::shared_ptr<const DataNode> bank;
    const DataNode* node = nullptr;
    Path folder;
};

}  // namespace slurpkin::bake
