/*
 * Arranges sprites in rows and paints them with labels, boxes and pivots. `ContactSheet` runs
 * `LayOut` at one zoom after another until the height is comfortable, then has `DrawCell` paint
 * each sprite in the cell with the same index.
 */
#include "bake/pictures/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

namespace slurpkin::bake {
namespace {

constexpr double kMaxWidth = 2000;
constexpr double kComfortableHeight = 1800;
constexpr double kMaxSpriteWidth = 960;
constexpr double kMaxSpriteHeight = 850;
constexpr double kGap = 14;
constexpr double kLabelSize = 20;
constexpr double kLabelHeight = 26;
// An estimate per byte of the name, used to reserve room for the label before there is a context
// to measure text with.
constexpr double kLetterWidth = 9.5;
constexpr double kPivotArm = 5;
// Must run from large to small, since the first zoom that fits wins. If none does, the last is
// used and the sheet grows taller.
constexpr double kZooms[] = {2, 1.5, 1, 0.75, 0.6, 0.5, 0.4};

struct Cell {
    double x;
    double y;
    double zoom;
};

struct Layout {
    std::vector<Cell> cells;
    double width = 0;
    double height = 0;
};

Layout LayOut(const std::vector<DrawnSprite>& sprites, double zoom) {
    Layout layout;
    double x = kGap, y = kGap;
    for (const DrawnSprite& sprite : sprites) {
        // A sprite over the size limits gets a smaller zoom of its own: a box 1920 units wide at
        // zoom 1 is shown at 960 / 1920 = 0.5.
        const double fit = std::min({zoom, kMaxSpriteWidth / sprite.box.width, kMaxSpriteHeight / sprite.box.height});
        const double width = std::ceil(std::max(sprite.box.width * fit, kLetterWidth * sprite.name.size()));
        if (x + width + kGap > kMaxWidth) {
            x = kGap;
            // The height so far includes the gap below the tallest cell, so the new row starts
            // clear of it.
            y = layout.height;
        }
        layout.cells.push_back({x, y, fit});
        x += width + kGap;
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, y + kLabelHeight + std::ceil(sprite.box.height * fit) + kGap);
    }
    return layout;
}

void DrawCell(cairo_t* context, const DrawnSprite& sprite, const Cell& cell) {
    const double width = sprite.box.width * cell.zoom;
    const double height = sprite.box.height * cell.zoom;
    // Drops the translations left by the previous cell.
    cairo_identity_matrix(context);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_move_to(context, cell.x, cell.y + kLabelSize);
    cairo_show_text(context, sprite.name.c_str());

    cairo_translate(context, cell.x, cell.y + kLabelHeight);
    cairo_set_source_rgb(context, 0.62, 0.67, 0.73);
    cairo_rectangle(context, 0, 0, width, height);
    cairo_fill(context);

    cairo_save(context);
    // The bitmap may have any resolution, so it is fitted to the box: 100 units baked to 200
    // pixels are drawn at 0.5 for zoom 1.
    cairo_scale(context, width / sprite.bitmap.Width(), height / sprite.bitmap.Height());
    sprite.bitmap.DrawOn(context);
    cairo_restore(context);

    // The box starts at `box.x` from the pivot, so going back by it finds the pivot: with -50 and
    // zoom 2, it is 100 pixels in from the left.
    cairo_translate(context, -sprite.box.x * cell.zoom, -sprite.box.y * cell.zoom);
    cairo_set_source_rgba(context, 1, 0, 0, 0.55);
    cairo_rectangle(context, -kPivotArm, -0.5, 2 * kPivotArm, 1);
    cairo_rectangle(context, -0.5, -kPivotArm, 1, 2 * kPivotArm);
    // Both bars are filled as one path, so the translucent red is not doubled where they cross.
    cairo_fill(context);
}

}  // namespace

Bitmap ContactSheet(const std::vector<DrawnSprite>& sprites) {
    Layout layout;
    for (const double zoom : kZooms) {
        layout = LayOut(sprites, zoom);
        if (layout.height <= kComfortableHeight) break;
    }
    // Gaps are whole and sizes were rounded up, so the casts cut nothing off.
    Bitmap sheet(static_cast<int>(layout.width), static_cast<int>(layout.height));
    sheet.Paint([&](cairo_t* context) {
        cairo_set_source_rgb(context, 0.42, 0.47, 0.54);
        cairo_paint(context);
        cairo_select_font_face(context, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(context, kLabelSize);
        for (size_t i = 0; i < sprites.size(); ++i) DrawCell(context, sprites[i], layout.cells[i]);
    });
    return sheet;
}

}  // namespace slurpkin::bake
