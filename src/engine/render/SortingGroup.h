#pragma once

#include "engine/render/Drawable.h"

namespace slurpkin {

/// Makes its object and all below it one piece for sorting: their own layers and orders count only among themselves,
/// and their sprite masks affect nothing outside.
class SortingGroup final : public Drawable {
public:
    static void Describe(Schema<SortingGroup>& schema);

    void EnterSubtree(DrawList& list) override;

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
};

}  // namespace slurpkin
