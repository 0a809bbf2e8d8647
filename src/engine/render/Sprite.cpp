/*
 * Answers questions about a sprite from its shared data, with fallbacks for an empty handle.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace slurpkin {

const Sprite::Data Sprite::kEmpty{};

Sprite Sprite::FromTexture(TextureHandle texture, Vec2 pivot, std::string name) {
    // A 100 by 100 texture with its pivot at 0.5 spans -50 to 50.
    const Rect bounds{-pivot * texture->Size(), (1.0f - pivot) * texture->Size()};
    return Sprite(std::make_shared<Data>(std::move(name), std::move(texture), bounds, bounds, Rect{{0, 0}, {1, 1}}));
}

std::string_view Sprite::Name() const {
    // Without a slash, `rfind` gives `npos`, which wraps to 0 when 1 is added: the whole key is
    // the name.
    return std::string_view(Key()).substr(Key().rfind('/') + 1);
}

Vec2 Sprite::Pivot() const {
    return data ? -Bounds().min / Size() : Vec2{0.5f};
}

bool Sprite::IsReady() const {
    return !data || data->texture->IsReady();
}

Picture Sprite::ReadPixels() const {
    if (!data) return {};
    const Picture page = data->texture->Read();
    const Vec2 half{0.5f};
    // Conversion to integers truncates, so adding a half rounds to the nearest pixel.
    const glm::ivec2 corner(Uv().min * data->texture->Size() + half);
    const glm::ivec2 size(Uv().Size() * data->texture->Size() + half);
    Picture picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) std::copy_n(&page.At(corner.x, corner.y + y), size.x, &picture.At(0, y));
    return picture;
}

}  // namespace slurpkin
