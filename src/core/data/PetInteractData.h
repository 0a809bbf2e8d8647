#pragma once

#include <optional>
#include <vector>

#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"

namespace slurpkin {

/// A toy or a soap.
struct PetInteractItem {
    static void Describe(Schema<PetInteractItem>& schema);

    bool isLocked() const { return isAD || coinPrice > 0; }

    SpriteRef iconAsset;
    bool isAD = false;
    /// In what the player knows as gems.
    int coinPrice = 0;
    /// What a use adds to the need.
    int bonusEmo = 0;
};

/// The toys of the living room, or the soaps of the bathroom.
struct PetInteractData {
    static void Describe(Schema<PetInteractData>& schema);

    /// One of the locked entries.
    std::optional<PetInteractItem> GetRandomData() const;
    int GetIndexData(const PetInteractItem& item) const;

    std::vector<PetInteractItem> datas;
};

}  // namespace slurpkin
