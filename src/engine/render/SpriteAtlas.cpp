/*
 * Looks sprites up in a shared list by scanning it, so the cost grows with the atlas.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

namespace slurpkin {

SpriteAtlas::SpriteAtlas(std::string key, std::vector<Sprite> sprites)
    : data(std::make_shared<Data>(std::move(key), std::move(sprites))) {}

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
    // Of several sprites with the same name, the first wins.
    const auto found = std::ranges::find(Sprites(), name, &Sprite::Name);
    return found != Sprites().end() ? *found : Sprite();
}

bool SpriteAtlas::Contains(const Sprite& sprite) const {
    return std::ranges::find(Sprites(), sprite) != Sprites().end();
}

bool SpriteAtlas::IsReady() const {
    // True for an atlas without sprites, as nothing is left to wait for.
    return std::ranges::all_of(Sprites(), &Sprite::IsReady);
}

const SpriteAtlas::Data& SpriteAtlas::Get() const {
    static const Data kEmpty;
    return data ? *data : kEmpty;
}

}  // namespace slurpkin
