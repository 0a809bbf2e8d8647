/*
 * Converts between PNG data and rows of four-byte pixels that start at the bottom. Decoding from a
 * file or from memory ends in the same flip of the rows, and saving writes what the encoder
 * returns. Failures to read, encode or write become exceptions. Halving builds the next smaller
 * size from blocks of two by two pixels.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace slurpkin {
namespace {

constexpr int kChannels = sizeof(Pixel);
constexpr int kRgbChannels = 3;

uint8_t Byte(float fraction) {
    return static_cast<uint8_t>(std::lround(Clamp01(fraction) * UINT8_MAX));
}

uint8_t Mean(int a, int b, int c, int d) {
    // Adding 2 rounds to nearest: 0, 0, 1 and 1 give 4 / 4 = 1, not 0. The largest sum, 1022,
    // still gives 255.
    return static_cast<uint8_t>((a + b + c + d + 2) / 4);
}

using DecodedRows = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

/// The decoder's rows run from the top; a picture's from the bottom.
Picture FromDecoded(const DecodedRows& bytes, int width, int height) {
    Picture picture(width, height);
    const size_t stride = static_cast<size_t>(width) * kChannels;
    for (int row = 0; row < height; ++row)
        std::memcpy(&picture.At(0, height - 1 - row), bytes.get() + row * stride, stride);
    return picture;
}

}  // namespace

Pixel Pixel::From(Color color) {
    // Alpha is clamped before it scales the colour, so an alpha above 1 cannot brighten it. Red 1,
    // green 0.5, blue 0 at alpha 0.5 become the bytes 128, 64, 0, 128.
    const float alpha = Clamp01(color.a);
    return {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(alpha)};
}

Picture Picture::LoadPng(const std::string& path) {
    int width = 0, height = 0;
    // Asking for four channels makes the decoder expand every format to them, so that whole rows
    // can be copied into pixels. The pointer frees the bytes even if building the picture throws.
    const DecodedRows bytes(stbi_load(path.c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
    if (!bytes) throw std::runtime_error(path + ": cannot be read as a picture");
    return FromDecoded(bytes, width, height);
}

Picture Picture::DecodePng(std::string_view png) {
    // The decoder takes the length as an `int`, and a greater size would be changed by the cast
    // below.
    if (png.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw std::runtime_error("a picture's bytes are too many to read");
    int width = 0, height = 0;
    const DecodedRows bytes(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                                  static_cast<int>(png.size()), &width, &height, nullptr, kChannels),
                            stbi_image_free);
    if (!bytes) throw std::runtime_error("the bytes cannot be read as a picture");
    return FromDecoded(bytes, width, height);
}

std::vector<uint8_t> Picture::RgbBytes() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels.size() * kRgbChannels);
    for (const Pixel& pixel : pixels) bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
    return bytes;
}

std::string Picture::EncodePng(Channels channels) const {
    // An empty picture has no last row for `topRow` to point at.
    if (IsEmpty()) throw std::runtime_error("the picture cannot be encoded");
    std::vector<uint8_t> rgb;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(pixels.data());
    int channelCount = kChannels;
    if (channels == Channels::Rgb) {
        rgb = RgbBytes();
        bytes = rgb.data();
        channelCount = kRgbChannels;
    }
    std::string png;
    // Captures nothing, so that it converts to the plain function pointer the encoder wants; `png`
    // comes in as `text`.
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    // A file starts with the top row, hence the start at the last row and the negative stride.
    const int stride = width * channelCount;
    const uint8_t* topRow = bytes + static_cast<size_t>(height - 1) * stride;
    if (stbi_write_png_to_func(append, &png, width, height, channelCount, topRow, -stride) == 0)
        throw std::runtime_error("the picture cannot be encoded");
    return png;
}

void Picture::SavePng(const std::string& path, Channels channels) const {
    const std::string png = EncodePng(channels);
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings a late write error, such as a full disk, into the stream's state. The
    // destructor would swallow it.
    if (!(file << png << std::flush)) throw std::runtime_error(path + ": cannot be written");
}

// An odd last row or column is dropped: a width of 5 gives 2 pixels, from columns 0 to 3. A side
// of 1 stays 1, and its only row or column counts twice, through `right` or the limit on `upper`.
Picture Picture::Halved() const {
    Picture half(std::max(1, width / 2), std::max(1, height / 2));
    const int right = width > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        const Pixel* lower = &At(0, 2 * y);
        const Pixel* upper = &At(0, std::min(2 * y + 1, height - 1));
        Pixel* out = &half.At(0, y);
        for (int x = 0; x < half.width; ++x, lower += 2, upper += 2) {
            const Pixel a = lower[0], b = lower[right], c = upper[0], d = upper[right];
            out[x] = {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b),
                      Mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

}  // namespace slurpkin
