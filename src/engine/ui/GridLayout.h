#pragma once

#include "engine/ui/Layout.h"

namespace slurpkin {

/// Sets the active children out in equal cells, from the top left, and sizes them to their cells.
class GridLayout final : public Layout {
public:
    static void Describe(Schema<GridLayout>& schema);

    void Arrange() override;

    Vec2 cellSize{200};
    Vec2 spacing{0};
    Padding padding;
    /// 0 takes as many as fit the width.
    int columns = 0;
    /// Above 0, the grid has that many rows, fills column by column and grows to the right.
    int rows = 0;
    /// Where the block of cells stands in the object.
    Alignment align{{0.5f, 1}};
    /// Centres a last row that is not full.
    bool centerLastRow = false;
    /// Sizes the object to its cells in the direction in which the grid grows, as a scroll view's content needs.
    bool fitContent = false;

private:
    int CellsPerLine() const;
};

}  // namespace slurpkin
