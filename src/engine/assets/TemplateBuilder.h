#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ClassInfo.h"

namespace slurpkin {

/// Turns an expanded template into objects. All of them exist before any field is read, so that a reference may point
/// anywhere in the template, and nothing wakes until all fields are set.
class TemplateBuilder {
public:
    struct Built {
        Component* component;
        const ClassInfo* type;
        const DataNode* node;
    };

    /// Builds the objects with the top one switched off. A broken template throws a `DataError` and leaves nothing.
    GameObject& BuildAsleep(const std::shared_ptr<const DataNode>& node, GameObject* parent);
    /// Builds them and switches the top one on, unless the template has it off.
    GameObject& Build(const std::shared_ptr<const DataNode>& node, GameObject* parent);

    const std::vector<Built>& Components() const { return components; }

private:
    void Fill(GameObject& object, const std::shared_ptr<const DataNode>& node);
    void AddComponent(GameObject& object, const DataNode& node);

    std::vector<Built> components;
};

}  // namespace slurpkin
