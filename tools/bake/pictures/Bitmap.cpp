/*
 * Keeps a picture in one pixel buffer and lends it to cairo and to the PNG encoders. Drawing goes
 * through a temporary cairo surface over that same buffer, so results land in `pixels` without a
 * copy. `SavePng` encodes the stored bytes directly, while `Export` goes through cairo, which
 * undoes the premultiplication.
 */
#include "bake/pictures/Bitmap.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include <cairo.h>
#include <stb_image_write.h>

namespace slurpkin::bake {
namespace {

constexpr int kAlphaShift = 24;
constexpr int kBytesPerPixel = 4;
/// Flat colours pack well as differences to the row above, and not trying the other filters is several times faster.
constexpr int kPngFilterUp = 2;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the pixels: the buffer must neither move nor be freed while it lives. The
// cast is there because cairo takes a mutable pointer even for a surface that is only read, as in
// `DrawOn`.
Surface SurfaceOver(const uint32_t* pixels, int width, int height) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * kBytesPerPixel),
            cairo_surface_destroy};
}

}  // namespace

void Bitmap::Paint(const std::function<void(cairo_t*)>& painter) {
    const Surface surface = SurfaceOver(pixels.data(), width, height);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    painter(context.get());
    // Completes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
}

void Bitmap::DrawOn(cairo_t* context, double alpha) const {
    const Surface surface = SurfaceOver(pixels.data(), width, height);
    cairo_save(context);
    cairo_set_source_surface(context, surface.get(), 0, 0);
    cairo_paint_with_alpha(context, alpha);
    // Also drops the source, so the context does not keep a surface over these pixels.
    cairo_restore(context);
}

PixelBox Bitmap::InkBounds(uint8_t alphaAbove) const {
    // `right` and `bottom` are exclusive: a lone pixel at 3, 5 gives 3, 5, 1, 1. Any hit makes
    // `right` at least 1, so 0 means that nothing was found.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) >> kAlphaShift <= alphaAbove) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> kAlphaShift == UINT8_MAX; });
}

void Bitmap::Export(const Path& file) {
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    // Unlike `SavePng`, this does not create missing folders.
    Paint([&](cairo_t* context) { status = cairo_surface_write_to_png(cairo_get_target(context), file.c_str()); });
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(file.string() + ": cannot be written");
}

void Bitmap::SavePng(const Path& file) const {
    // The filter is a global of the library and jobs encode on several threads, so it is set just
    // once, before the first encoding.
    static std::once_flag configured;
    std::call_once(configured, [] { stbi_write_force_png_filter = kPngFilterUp; });

    std::vector<uint8_t> rgba(pixels.size() * kBytesPerPixel);
    auto byte = rgba.begin();
    for (const uint32_t pixel : pixels) {
        // Reorders to R, G, B, A: 0x80402010 becomes 40 20 10 80.
        for (const int shift : {16, 8, 0, kAlphaShift}) *byte++ = static_cast<uint8_t>(pixel >> shift);
    }
    std::string png;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    if (stbi_write_png_to_func(append, &png, width, height, kBytesPerPixel, rgba.data(), 0) == 0) {
        throw std::runtime_error(file.string() + ": cannot be encoded");
    }
    WriteFile(file, png);
}

}  // namespace slurpkin::bake
