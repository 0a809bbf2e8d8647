#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/DataNode.h"

namespace slurpkin {

class AssetStore;

/// Writes out a template's `use`, `with`, `params`, `each`, `when`, `edit`, `without` and `include`, leaving a plain
/// tree of objects and components. Every value keeps the file and line where it was written.
class TemplateExpander {
public:
    explicit TemplateExpander(AssetStore& store) : store(store) {}

    DataNode Template(std::string_view key);
    DataNode Table(std::string_view key);

private:
    DataNode Instance(std::string_view key, const DataNode& arguments);
    DataNode Object(DataNode node);
    std::vector<DataNode> Children(const DataNode& list);
    void Override(DataNode& object, const DataNode& changes);
    void Include(DataNode& node);
    DataNode Included(const DataNode& key);
    void Enter(const DataNode& key, std::string_view ending);

    AssetStore& store;
    int depth = 0;
};

}  // namespace slurpkin
