#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace slurpkin {

const Sprite::Data Sprite::kEmpty{};

Sprite Sprite::FromTexture(TextureHandle texture, Vec2 pivot, std::string name) {
    const Rect bounds{-pivot * texture->Size(), (1.0f - pivot) * texture->Size()};
    return Sprite(std::make_shared<Data>(std::move(name), std::move(texture), bounds, bounds, Rect{{0, 0}, {1, 1}}));
}

std::string_view Sprite::Name() const {
    return std::string_view(Key()).substr(Key().rfind('/') + 1);
}

Vec2 Sprite::Pivot() const {
    return data ? -Bounds().min / Size() : Vec2{0.5f};
}

bool Sprite::IsReady() const {
    return !data || data->texture->IsReady();
}

}  // namespace slurpkin
