#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/render/SpriteAtlas.h"

namespace slurpkin {

/// The key of a sprite that is loaded only when it is asked for. As a field it must name one that exists.
struct SpriteRef {
    explicit operator bool() const { return !key.empty(); }
    bool operator==(const SpriteRef&) const = default;

    std::string key;
};

/// The same for all the sprites of a sheet.
struct AtlasRef {
    explicit operator bool() const { return !key.empty(); }
    bool operator==(const AtlasRef&) const = default;

    std::string key;
};

void Decode(const DataNode& node, SpriteRef& reference, const DecodeContext& context);
void Decode(const DataNode& node, AtlasRef& reference, const DecodeContext& context);

/// These end in a later frame, when the pixels are decoded; dropping the handle releases it. An unknown key is logged
/// and gives an empty handle.
Task<Sprite> LoadSprite(SpriteRef reference);
Task<SpriteAtlas> LoadAtlas(AtlasRef reference);

}  // namespace slurpkin
