/*
 * Finds data files by key and keeps what was read or built from them. The constructor indexes file
 * names without opening the files; a request then goes through Cache, which returns the stored
 * result or runs the maker and stores what it gives. One mutex guards both the index and the
 * cache. It is not recursive, so no code that holds it may call a method that locks it again.
 */
#include "engine/assets/AssetStore.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/TemplateExpander.h"

namespace slurpkin {

namespace fs = std::filesystem;

struct AssetStore::State {
    // Takes no lock itself: AddFile holds it, and the constructor runs before another thread can
    // have the store. The bare name is added only for a new path, because a second entry for the
    // same path would look ambiguous to Resolve.
    void Index(const std::string& name, std::optional<std::string> contents) {
        if (files.insert_or_assign(name, std::move(contents)).second)
            byBareName.emplace(fs::path(name).filename(), name);
    }

    /// The file's name below assets/, or nothing.
    std::optional<std::string> Resolve(std::string_view key, std::string_view ending) {
        std::string name = fmt::format("{}{}", key, ending);
        const std::scoped_lock lock(mutex);
        // An exact path wins. With only ui/button.yaml indexed, the key "button" finds it by bare
        // name; once shop/button.yaml is there too, that key resolves to nothing.
        if (files.contains(name)) return name;
        if (byBareName.count(name) == 1) return byBareName.find(name)->second;
        return std::nullopt;
    }

    DataNode Read(const std::string& name) {
        std::unique_lock lock(mutex);
        // Copied under the lock, since AddFile may replace the contents while this thread is
        // parsing.
        const std::optional<std::string> contents = files.at(name);
        lock.unlock();
        const std::string shownName = "assets/" + name;
        return contents ? DataNode::Parse(*contents, shownName)
                        : DataNode::LoadFile(folder + "/" + shownName, shownName);
    }

    std::string folder;
    std::mutex mutex;
    /// Every data file, with its contents if it is not on the disk.
    std::map<std::string, std::optional<std::string>> files;
    std::multimap<std::string, std::string> byBareName;
    std::map<std::string, std::shared_ptr<const void>> cache;
};

AssetStore::AssetStore(std::string folder) : state(std::make_unique<State>()) {
    state->folder = std::move(folder);
    const fs::path root = fs::path(state->folder) / "assets";
    if (!fs::is_directory(root)) throw DataError(fmt::format("the game's assets are missing from {}", state->folder));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // extension() gives the last ending only, so .table.yaml and .anim.yaml files are indexed
        // here too.
        if (entry.path().extension() == kTemplate) state->Index(entry.path().lexically_relative(root), std::nullopt);
    }
}

AssetStore::~AssetStore() = default;

AssetStore& AssetStore::Current() {
    return Engine::Current().Assets();
}

const std::string& AssetStore::Folder() const {
    return state->folder;
}

void AssetStore::AddFile(const std::string& name, std::string yaml) {
    const std::scoped_lock lock(state->mutex);
    state->Index(name, std::move(yaml));
}

bool AssetStore::Has(std::string_view key, std::string_view ending) const {
    return state->Resolve(key, ending).has_value();
}

std::vector<std::string> AssetStore::Keys(std::string_view ending) const {
    const std::scoped_lock lock(state->mutex);
    std::vector<std::string> keys;
    for (const auto& [name, contents] : state->files) {
        const size_t dot = name.find('.');
        // The ending runs from the first dot, so shop.table.yaml is listed for .table.yaml but not
        // for .yaml.
        if (name.substr(dot) == ending) keys.push_back(name.substr(0, dot));
    }
    return keys;
}

std::shared_ptr<const DataNode> AssetStore::File(std::string_view key, std::string_view ending) {
    const std::optional<std::string> name = state->Resolve(key, ending);
    if (!name) throw DataError(fmt::format("assets/{}{}: there is no such file", key, ending));
    // Cached under the resolved name, so a bare name and the full path share one entry.
    return Cached<DataNode>("file " + *name, [&] { return state->Read(*name); });
}

std::shared_ptr<const DataNode> AssetStore::Template(std::string_view key) {
    return Cached<DataNode>(fmt::format("template {}", key), [&] { return TemplateExpander(*this).Template(key); });
}

std::shared_ptr<const DataNode> AssetStore::Table(std::string_view key) {
    return Cached<DataNode>(fmt::format("table {}", key), [&] { return TemplateExpander(*this).Table(key); });
}

int AssetStore::DropUnused() {
    const std::scoped_lock lock(state->mutex);
    // A count of 1 means that only the cache holds the value. The lock keeps Cache from handing it
    // out between the check and the removal.
    return static_cast<int>(
        std::erase_if(state->cache, [](const auto& entry) { return entry.second.use_count() == 1; }));
}

int AssetStore::CachedCount() const {
    const std::scoped_lock lock(state->mutex);
    return static_cast<int>(state->cache.size());
}

std::shared_ptr<const void> AssetStore::Cache(const std::string& name,
                                              const std::function<std::shared_ptr<const void>()>& make) {
    std::unique_lock lock(state->mutex);
    if (const auto found = state->cache.find(name); found != state->cache.end()) return found->second;
    // Unlocked, because making one thing asks for others. When two threads race, the first result is kept.
    lock.unlock();
    // If this throws, nothing is stored and the next request tries again.
    std::shared_ptr<const void> made = make();
    lock.lock();
    return state->cache.emplace(name, std::move(made)).first->second;
}

}  // namespace slurpkin
