#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace slurpkin {

/// A colour as textures and the screen hold it: bytes, with the alpha already multiplied in.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the bottom left. Starts out transparent.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    /// Takes the file's bytes as they are. Throws when it cannot be read.
    static Picture LoadPng(const std::string& path);
    /// The same from a PNG file's bytes in memory.
    static Picture DecodePng(std::string_view png);
    /// What a PNG file keeps of each pixel. The screen is opaque, so a picture of it needs no alpha.
    enum class Channels { Rgba, Rgb };

    /// The bytes of a PNG file.
    std::string EncodePng(Channels channels = Channels::Rgba) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path, Channels channels = Channels::Rgba) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Half as wide and as high, each pixel the mean of four.
    Picture Halved() const;

private:
    /// The pixels without their alpha, three bytes each.
    std::vector<uint8_t> RgbBytes() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace slurpkin
