#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace slurpkin {

class DataNode;
struct DecodeContext;
class Picture;
class Texture;
using TextureHandle = std::shared_ptr<Texture>;

/// The widths of a nine-slice frame's edges, in canvas units.
struct SliceBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SliceBorder&) const = default;
};

/// A picture on a texture: a cheap, counted handle that keeps its page loaded. An empty handle is false, has no name
/// and no size, and draws nothing. Its rectangles are in canvas units around the pivot.
class Sprite {
public:
    struct Data {
        std::string key;
        TextureHandle texture;
        Rect bounds;
        Rect trimmed;
        Rect uv;
        SliceBorder border;
        bool isOpaque = false;
    };

    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Data> data) : data(std::move(data)) {}
    /// The whole of a texture, one pixel to a canvas unit. `pivot` is a fraction of its size.
    static Sprite FromTexture(TextureHandle texture, Vec2 pivot = {0.5f, 0.5f}, std::string name = {});

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// "play/drink/cups/tall".
    const std::string& Key() const { return Get().key; }
    /// "tall".
    std::string_view Name() const;
    /// The native rectangle, as drawn by the artist.
    const Rect& Bounds() const { return Get().bounds; }
    Vec2 Size() const { return Bounds().Size(); }
    /// As a fraction of the size, from the bottom left.
    Vec2 Pivot() const;
    const SliceBorder& Border() const { return Get().border; }
    bool IsSliced() const { return Border() != SliceBorder{}; }
    /// Every pixel of the native rectangle is solid.
    bool IsOpaque() const { return Get().isOpaque; }
    /// False while its page is being decoded.
    bool IsReady() const;
    /// The pixels of `Trimmed()`. Slow: it decodes the whole page.
    Picture ReadPixels() const;

    const TextureHandle& GetTexture() const { return Get().texture; }
    /// The part of the native rectangle that is on the texture. The rest is transparent.
    const Rect& Trimmed() const { return Get().trimmed; }
    /// Where `Trimmed()` lies on the texture.
    const Rect& Uv() const { return Get().uv; }
    /// The texture coordinates of a point. Those of a point outside `Trimmed()` show other sprites.
    Vec2 UvAt(Vec2 point) const { return Uv().At((point - Trimmed().min) / Trimmed().Size()); }

private:
    const Data& Get() const { return data ? *data : kEmpty; }

    static const Data kEmpty;
    std::shared_ptr<const Data> data;
};

/// A data file names a sprite by its key, and it must exist.
void Decode(const DataNode& node, Sprite& sprite, const DecodeContext& context);

}  // namespace slurpkin
