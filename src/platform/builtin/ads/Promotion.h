#pragma once

#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/math/Math.h"

namespace slurpkin {

template <class T>
class Schema;

/// One of the game's own modes as a house ad praises it, in any format.
struct Promotion {
    static void Describe(Schema<Promotion>& schema);
    void Check(const DataNode& node) const;

    std::string headline;
    std::string body;
    std::string callToAction;
    Color color;
    /// Sprite keys: the pictures are loaded only while an ad shows them.
    std::string icon;
    std::vector<std::string> images;
    /// The little show that a full-screen ad plays.
    TemplateRef scene;
};

}  // namespace slurpkin
