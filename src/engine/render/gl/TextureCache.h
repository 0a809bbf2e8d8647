#pragma once

#include <map>
#include <optional>

#include "engine/render/Frame.h"
#include "engine/render/gl/Gl.h"

namespace slurpkin::gl {

/// The graphics card's copies of textures.
class TextureCache {
public:
    /// Binds the copy to the active unit, making or refreshing it first where needed. A page whose file cannot be read
    /// is reported once and is transparent. `level` is that of a `Frame::Material`.
    void Bind(const TextureHandle& texture, int level);
    /// Frees the copies of textures that are gone.
    void Sweep();
    int Count() const { return static_cast<int>(copies.size()); }

private:
    struct Copy {
        TextureObject object;
        int levelCount = 1;
        std::optional<int> chosenLevel;
    };

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies;
};

}  // namespace slurpkin::gl
