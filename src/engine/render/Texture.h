#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace slurpkin {

class Texture;
using TextureHandle = std::shared_ptr<Texture>;

/// Pixels that can be drawn: an atlas page on disk, or a picture in memory that may change. It knows nothing of the
/// graphics card; the renderer copies it there when it is first drawn and drops the copy once the last handle is gone.
class Texture {
public:
    /// A page has this many sizes, each half the one before. The bake pads its sprites enough for that.
    static constexpr int kLevels = 3;

    /// Rows `begin` to `end`, the latter excluded.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    explicit Texture(Picture picture);
    /// The file is not read until it is prefetched or drawn.
    Texture(std::string pngPath, int width, int height);
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }

    /// Replaces the pixels from (x, y) up and to the right. Only for a texture made from a picture, which must hold the
    /// patch.
    void Write(const Picture& patch, int x = 0, int y = 0);
    /// A copy of the pixels. Decodes the file, if there is one, every time.
    Picture Read() const;

    /// Starts decoding the file on another thread.
    void Prefetch();
    /// False only while a prefetch runs. Drawing a texture that is not ready waits for it.
    bool IsReady() const;

    // For the renderer.

    /// The pixels of a texture made from a picture; null for a file.
    const Picture* InMemory() const { return path.empty() ? &picture : nullptr; }
    /// What `Write` has touched since the last call.
    Rows TakeChangedRows();
    /// A file's pixels at each of its sizes. They are not kept.
    std::vector<Picture> TakeLevels();

private:
    struct Decoding;

    int width;
    int height;
    std::string path;
    Picture picture;
    Rows changed;
    std::unique_ptr<Decoding> decoding;
};

}  // namespace slurpkin
