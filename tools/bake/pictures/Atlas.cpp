/*
 * Packs drawn sprites into page images and writes the text index that locates them. Each sprite
 * becomes a `Placement`: `Trim` finds the part worth storing, `Padded` sizes its slot, and `Pack`
 * fills in the page and position. Only then can `ComposePage` copy the pixels and `IndexLine`
 * describe them. Placements point at the caller's sprites, and packing holds pointers to the
 * placements, so neither vector may change size meanwhile.
 */
#include "bake/pictures/Atlas.h"

#include <algorithm>

#include <fmt/core.h>
#include <stb_rect_pack.h>

namespace slurpkin::bake {
namespace {

constexpr int kPageSize = 2048;
// In pixels of the padded slot: 1000 by 600 still shares a page, 1000 by 604 does not.
constexpr int kOwnPageArea = 600'000;
/// Sprites sit on a grid of this pitch with this much padding, so that they stay apart at a quarter of the size too.
constexpr int kCell = 4;
/// Transparent pixels kept around the art, so that its edge fades out instead of ending at the quad's.
constexpr int kFringe = 2;

struct Placement {
    const DrawnSprite* sprite = nullptr;
    PixelBox trimmed;
    /// The padded box on the page.
    PixelBox slot;
    int page = 0;
};

// A sliced sprite keeps its whole box, because its borders are measured from the box's edges. A
// sprite without ink has empty bounds at 0, 0, and so keeps up to 2 by 2 transparent pixels
// instead of a box without size.
PixelBox Trim(const DrawnSprite& sprite) {
    const Bitmap& bitmap = sprite.bitmap;
    if (sprite.slice != Slice{}) return {0, 0, bitmap.Width(), bitmap.Height()};
    const PixelBox ink = bitmap.InkBounds();
    const int left = std::max(0, ink.x - kFringe);
    const int top = std::max(0, ink.y - kFringe);
    return {left, top, std::min(bitmap.Width(), ink.x + ink.width + kFringe) - left,
            std::min(bitmap.Height(), ink.y + ink.height + kFringe) - top};
}

// Rounds up to whole cells and adds one cell on either side: 10 pixels become 12 + 8 = 20.
int Padded(int pixels) {
    return (pixels + kCell - 1) / kCell * kCell + 2 * kCell;
}

// Slots that pass this test as false fit on an empty page. `Pack` relies on it: each `FillPage`
// then places at least one slot, and its loop ends.
bool NeedsOwnPage(const PixelBox& slot) {
    return slot.width * slot.height > kOwnPageArea || std::max(slot.width, slot.height) > kPageSize;
}

/// Puts as many as fit on one page and returns the rest.
std::vector<Placement*> FillPage(const std::vector<Placement*>& waiting, int page) {
    // The packer counts in cells, 512 by 512 to a page. Slot sizes are multiples of `kCell`, so
    // the divisions are exact and the positions land on the grid when multiplied back.
    constexpr int kCells = kPageSize / kCell;
    std::vector<stbrp_rect> rects(waiting.size());
    for (size_t i = 0; i < waiting.size(); ++i) {
        rects[i].w = waiting[i]->slot.width / kCell;
        rects[i].h = waiting[i]->slot.height / kCell;
    }
    stbrp_context context;
    // With as many nodes as the target is wide, the packer cannot run out of them and refuse a
    // rectangle that would fit.
    std::vector<stbrp_node> nodes(kCells);
    stbrp_init_target(&context, kCells, kCells, nodes.data(), kCells);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    std::vector<Placement*> rest;
    for (size_t i = 0; i < waiting.size(); ++i) {
        if (rects[i].was_packed == 0) {
            rest.push_back(waiting[i]);
            continue;
        }
        waiting[i]->page = page;
        waiting[i]->slot.x = rects[i].x * kCell;
        waiting[i]->slot.y = rects[i].y * kCell;
    }
    return rest;
}

/// Returns the number of pages.
int Pack(std::vector<Placement>& placements) {
    int pages = 0;
    std::vector<Placement*> waiting;
    for (Placement& placement : placements) {
        if (NeedsOwnPage(placement.slot)) {
            // Sprites with their own page keep the slot position 0, 0 that `WriteAtlas` gave them.
            // They take the first page numbers and the shared pages follow.
            placement.page = pages++;
        } else {
            waiting.push_back(&placement);
        }
    }
    while (!waiting.empty()) waiting = FillPage(waiting, pages++);
    return pages;
}

/// The padding repeats the edge pixels, so that art which fills its box keeps a solid edge when filtered.
void CopyPadded(const Placement& placement, Bitmap& page) {
    const auto& [sprite, trimmed, slot, _] = placement;
    for (int y = 0; y < slot.height; ++y) {
        // Clamping makes rows in the padding read the nearest edge row. For art 10 pixels high in
        // a slot of 20, rows 0 to 4 read row 0, rows 5 to 12 read 1 to 8, and rows 13 to 19 read
        // row 9.
        const int row = trimmed.y + std::clamp(y - kCell, 0, trimmed.height - 1);
        for (int x = 0; x < slot.width; ++x) {
            page.At(slot.x + x, slot.y + y) =
                sprite->bitmap.At(trimmed.x + std::clamp(x - kCell, 0, trimmed.width - 1), row);
        }
    }
}

Bitmap ComposePage(const std::vector<Placement>& placements, int page) {
    // A page is only as large as its slots reach, so a sparse one does not take the full 2048
    // pixels.
    int width = 0, height = 0;
    for (const Placement& placement : placements) {
        if (placement.page != page) continue;
        width = std::max(width, placement.slot.x + placement.slot.width);
        height = std::max(height, placement.slot.y + placement.slot.height);
    }
    Bitmap bitmap(width, height);
    for (const Placement& placement : placements) {
        if (placement.page == page) CopyPadded(placement, bitmap);
    }
    return bitmap;
}

std::string CanvasRect(const DrawnSprite& sprite, const PixelBox& pixels) {
    const ViewBox& box = sprite.box;
    // Positions are taken as a share of the bitmap, so the sprite's resolution need not be known.
    // The sign of y flips: for a box from y -50 with height 100, drawn 200 pixels high, row 0
    // gives 50 and row 200 gives -50.
    const auto x = [&](int column) { return box.x + column * box.width / sprite.bitmap.Width(); };
    const auto y = [&](int row) { return -box.y - row * box.height / sprite.bitmap.Height(); };
    return fmt::format("{:g} {:g} {:g} {:g}", x(pixels.x), y(pixels.y + pixels.height), x(pixels.x + pixels.width),
                       y(pixels.y));
}

std::string IndexLine(const Placement& placement) {
    const auto& [sprite, trimmed, slot, page] = placement;
    const auto [left, top, right, bottom] = sprite->slice;
    // The position skips the padding and points at the art itself. Opacity is judged on the whole
    // bitmap, before trimming, and printed as 1 or 0.
    return fmt::format("sprite {} {} {} {} {} {}  {}  {}  {:g} {:g} {:g} {:g}  {:d}\n", sprite->name, page,
                       slot.x + kCell, slot.y + kCell, trimmed.width, trimmed.height,
                       CanvasRect(*sprite, {0, 0, sprite->bitmap.Width(), sprite->bitmap.Height()}),
                       CanvasRect(*sprite, trimmed), left, top, right, bottom, sprite->bitmap.IsOpaque());
}

}  // namespace

std::vector<std::string> WriteAtlas(const std::vector<DrawnSprite>& sprites, const std::string& key, const Path& out) {
    std::vector<Placement> placements;
    for (const DrawnSprite& sprite : sprites) {
        const PixelBox trimmed = Trim(sprite);
        placements.push_back({&sprite, trimmed, {0, 0, Padded(trimmed.width), Padded(trimmed.height)}});
    }

    std::vector<std::string> files;
    std::string index;
    // `Pack` runs once, before the first page is composed. Page lines are added in page order, so
    // a line's position among them is the number that sprite lines refer to.
    for (int page = 0, pages = Pack(placements); page < pages; ++page) {
        const Bitmap bitmap = ComposePage(placements, page);
        bitmap.SavePng(out / files.emplace_back(fmt::format("{}.{}.png", key, page)));
        index += fmt::format("page {} {}\n", bitmap.Width(), bitmap.Height());
    }
    for (const Placement& placement : placements) index += IndexLine(placement);
    WriteFile(out / files.emplace_back(key + ".atlas"), index);
    return files;
}

}  // namespace slurpkin::bake
