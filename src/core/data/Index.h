#pragma once

#include "engine/scene/Component.h"

namespace slurpkin {

/// A numbered marker for objects of a template. It has no behaviour.
class Index final : public Component {
public:
    static void Describe(Schema<Index>& schema);

    int twins = 0;
    int index = 0;
    bool isUse = false;
};

}  // namespace slurpkin
