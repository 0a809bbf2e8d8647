#pragma once

#include <memory>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// One drink item. Each exists once, shared by its list and by the kitchen level that gives it as a prize.
struct DataItems {
    static void Describe(Schema<DataItems>& schema);
    void Check(const DataNode& node) const;

    bool IsUnlock() const;
    /// Whether a random unlock may choose it.
    bool canRandom() const { return !isKitchen && !isHalloween; }

    int id = 0;
    /// A `TypeItems` number. It comes from the list that holds the item.
    int type = 0;
    bool isHalloween = false;
    bool isNoel = false;
    /// Won only in the kitchen.
    bool isKitchen = false;
    bool isFree = false;
    /// Unlocked by videos instead of coins.
    bool isAd = false;
    int price = 0;
    int adsRequire = 1;
    /// In the atlas of the item's list.
    std::string iconName;
    /// What is placed into the drink or the scene. Characters and straws are parts of the rig and need none.
    TemplateRef obj;
    /// What a background shows.
    SpriteRef picture;
    /// Shown on a locked kitchen prize. It comes from the prize's level.
    SpriteRef lockIcon;
};

using ItemHandle = std::shared_ptr<DataItems>;

}  // namespace slurpkin
