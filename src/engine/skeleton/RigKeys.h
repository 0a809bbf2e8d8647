#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Ease.h"

namespace slurpkin {

class DataNode;

/// One line of keys from a rig file, taken apart but not yet tied to a bone or a slot:
/// `0 1, .2-.5 1.3 outBack, 1 1 | every 2 | stagger .1`. It points into the node that it was read from.
struct RigKeys {
    struct Key {
        float time;
        std::string_view value;
        Ease ease;
    };

    static RigKeys Read(const DataNode& node);

    /// At least one, in order of time. A range of time gives two.
    std::vector<Key> keys;
    /// The keys repeat with this period.
    float every = 0;
    /// The keys are the strength of a sine wave of this period.
    float wave = 0;
    /// Each member of a family plays this much later than the one before.
    float stagger = 0;
    float delay = 0;
};

/// Fails at `where` unless all of `text` is a number.
float ReadRigNumber(std::string_view text, const DataNode& where);

}  // namespace slurpkin
