#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace slurpkin {

/// All the sprites of one sheet: a cheap, counted handle that keeps them loaded. An empty handle is false and has no
/// sprites. A sprite taken from an atlas stays valid after the atlas is gone.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    SpriteAtlas(std::string key, std::vector<Sprite> sprites);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const SpriteAtlas& other) const { return Key() == other.Key(); }

    const std::string& Key() const { return Get().key; }
    /// An empty sprite when there is none of that name.
    Sprite GetSprite(std::string_view name) const;
    /// In the order of the sheet.
    const std::vector<Sprite>& Sprites() const { return Get().sprites; }
    int SpriteCount() const { return static_cast<int>(Sprites().size()); }
    bool Contains(const Sprite& sprite) const;
    /// False while any of its pages is being decoded.
    bool IsReady() const;

private:
    struct Data {
        std::string key;
        std::vector<Sprite> sprites;
    };

    const Data& Get() const;

    std::shared_ptr<const Data> data;
};

/// A data file names an atlas by its key, and it must exist.
void Decode(const DataNode& node, SpriteAtlas& atlas, const DecodeContext& context);

}  // namespace slurpkin
