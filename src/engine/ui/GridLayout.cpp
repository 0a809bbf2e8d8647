/*
 * Places active children in equal cells, line by line, where a line is a row, or a column when
 * `rows` is set. `Arrange` counts the children, works out the block of cells, optionally resizes
 * the object, and then places the block and each child in it.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

/// Keeps rounding from costing a column that fits exactly.
constexpr float kSlack = 0.01f;

}  // namespace

SLURPKIN_COMPONENT(GridLayout);

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Field("cellSize", &GridLayout::cellSize);
    schema.Field("spacing", &GridLayout::spacing);
    schema.Field("padding", &GridLayout::padding);
    schema.Field("columns", &GridLayout::columns);
    schema.Field("rows", &GridLayout::rows);
    schema.Field("align", &GridLayout::align);
    schema.Field("centerLastRow", &GridLayout::centerLastRow);
    schema.Field("fitContent", &GridLayout::fitContent);
}

int GridLayout::CellsPerLine() const {
    if (rows > 0) return rows;
    if (columns > 0) return columns;
    // The last cell needs no spacing after it, so one spacing is added to the room. Cells of 200
    // with spacing 20 in a width of 640 give 660.01 / 220, which is 3 columns.
    const float room = Object().Size().x - padding.Size().x + spacing.x + kSlack;
    // At least 1, because `Arrange` divides by the result.
    return std::max(1, static_cast<int>(room / std::max(1.0f, cellSize.x + spacing.x)));
}

void GridLayout::Arrange() {
    GameObject& object = Object();
    const int count = static_cast<int>(std::ranges::count_if(object.Children(), &GameObject::ActiveSelf));
    const int perLine = CellsPerLine();
    // The axis along which lines are added: 0 is x, 1 is y.
    const int growing = rows > 0 ? 0 : 1;
    const Vec2 step = cellSize + spacing;

    Vec2 cells(static_cast<float>(perLine));
    // Rounds up: 7 children in lines of 3 take 3 lines.
    const int lines = (count + perLine - 1) / perLine;
    cells[growing] = static_cast<float>(lines);
    const Vec2 blockSize = cells * step - spacing;
    if (fitContent) {
        Vec2 size = object.Size();
        // Without children the block is minus one spacing long, hence the lower limit.
        size[growing] = std::max(0.0f, blockSize[growing]) + padding.Size()[growing];
        object.SetSize(size);
    }

    // Must follow the resizing, since it reads the object's rectangle.
    const Rect block = align.Place(blockSize, padding.Inset(object.LocalRect()));
    int index = 0;
    for (GameObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        const int line = index / perLine;
        auto along = static_cast<float>(index++ % perLine);
        // With 7 children in lines of 3, two cells stay empty, so the last child moves one cell
        // along to the middle.
        if (centerLastRow && line == lines - 1) along += static_cast<float>(lines * perLine - count) / 2;
        const Vec2 cell = rows > 0 ? Vec2{line, along} : Vec2{along, line};
        // Lines run downwards while y points up, so this is the cell's lower left corner.
        const Vec2 corner{block.min.x + cell.x * step.x, block.max.y - cell.y * step.y - cellSize.y};
        child->SetSize(cellSize);
        child->SetLocalPosition(corner + cellSize * child->Pivot());
    }
}

}  // namespace slurpkin
