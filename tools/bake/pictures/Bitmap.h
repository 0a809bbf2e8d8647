#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bake/Files.h"

// The library names its context so; the declaration has to match it.
using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier)

namespace slurpkin::bake {

/// A rectangle of pixels, counted from the top left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels as cairo keeps them: premultiplied 0xAARRGGBB, the top row first. Starts out transparent.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Lends a cairo context that draws on these pixels.
    void Paint(const std::function<void(cairo_t*)>& painter);
    /// Draws these pixels with their top left corner at the context's origin.
    void DrawOn(cairo_t* context, double alpha = 1) const;

    /// The smallest box around the pixels with more than this alpha; empty when there is none.
    PixelBox InkBounds(uint8_t alphaAbove = 0) const;
    bool IsOpaque() const;
    /// Writes the pixels as they are, so a translucent picture stays premultiplied.
    void SavePng(const Path& file) const;
    /// Writes an ordinary PNG, with straight alpha, for other programs.
    void Export(const Path& file);

private:
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

}  // namespace slurpkin::bake
