#pragma once

#include <map>

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace slurpkin::gl {

/// The graphics card's copies of textures.
class TextureCache {
public:
    /// Binds the copy to the active unit, making or refreshing it first where needed. A page whose file cannot be read
    /// is reported once and is transparent.
    void Bind(const TextureHandle& texture);
    /// Frees the copies of textures that are gone.
    void Sweep();
    int Count() const { return static_cast<int>(copies.size()); }

private:
    std::map<std::weak_ptr<Texture>, TextureObject, std::owner_less<>> copies;
};

}  // namespace slurpkin::gl
