#pragma once

#include "engine/render/SortKey.h"
#include "engine/ui/Layout.h"

namespace slurpkin {

/// The root of an interface: 1920 units high, as wide as the screen's aspect makes it, and hung in the world so that
/// it fills the main camera's view. Inside another canvas it only lifts its part of the interface to another place in
/// the drawing order, and only while `overrideSorting` is on.
class Canvas final : public Layout {
public:
    static void Describe(Schema<Canvas>& schema);

    /// Whether what is inside sorts by this canvas's key rather than by that of a canvas around it.
    bool SortsItself() const { return overrideSorting || IsRoot(); }
    SortKey Sort() const { return {sortingLayer, sortingOrder}; }

    void Arrange() override;
    void EnterSubtree(DrawList& list) override;

    bool overrideSorting = false;
    SortingLayer sortingLayer = SortingLayer::UI;
    int sortingOrder = 0;

private:
    bool IsRoot() const { return Object().Parent()->GetInParent<Canvas>() == nullptr; }
};

}  // namespace slurpkin
