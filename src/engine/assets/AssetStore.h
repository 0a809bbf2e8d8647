#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataNode.h"

namespace slurpkin {

/// The game's data files by key, each read once. A key is a path below assets/ without its endings; a file's bare
/// name serves too where no other file of its kind has it. Any thread may use the store.
class AssetStore {
public:
    static constexpr std::string_view kTemplate = ".yaml";
    static constexpr std::string_view kTable = ".table.yaml";

    /// `folder` holds assets/ and baked/. Throws when the assets are not there.
    explicit AssetStore(std::string folder);
    ~AssetStore();

    /// The store of the running engine.
    static AssetStore& Current();

    const std::string& Folder() const;
    /// Adds a file that is not on the disk, by its name below assets/. For tests.
    void AddFile(const std::string& name, std::string yaml);

    /// `ending` says the kind: ".yaml", ".table.yaml", ".anim.yaml", ".rig.yaml".
    bool Has(std::string_view key, std::string_view ending) const;
    std::vector<std::string> Keys(std::string_view ending) const;
    /// The file as written. Throws a `DataError` when it is missing or is not YAML.
    std::shared_ptr<const DataNode> File(std::string_view key, std::string_view ending);
    /// A template with everything that it uses, repeats and includes written out.
    std::shared_ptr<const DataNode> Template(std::string_view key);
    /// A table with its includes written out.
    std::shared_ptr<const DataNode> Table(std::string_view key);

    /// Forgets every file, table and cached value that nobody else holds, so that its memory goes back. The next
    /// request reads it again. Returns how many were forgotten.
    int DropUnused();
    /// How many files, tables and values are held now.
    int CachedCount() const;

    /// What `make` returned when it was first asked for under that name.
    template <class T, class Make>
    std::shared_ptr<const T> Cached(const std::string& name, Make make) {
        return std::static_pointer_cast<const T>(Cache(name, [&] { return std::make_shared<const T>(make()); }));
    }

private:
    struct State;

    std::shared_ptr<const void> Cache(const std::string& name,
                                      const std::function<std::shared_ptr<const void>()>& make);

    std::unique_ptr<State> state;
};

}  // namespace slurpkin
