#pragma once

#include <utility>

#include "engine/assets/Templates.h"
#include "engine/render/SpriteRef.h"

namespace slurpkin {

/// Loads assets by key, in a later frame. Whoever loads something releases it.
class AddressManager {
public:
    static Task<Ref<GameObject>> InstantiateAsync(TemplateRef asset, Ref<GameObject> parent) {
        return slurpkin::InstantiateAsync(std::move(asset), std::move(parent));
    }
    static Task<Sprite> LoadAssync(SpriteRef asset) { return LoadSprite(std::move(asset)); }
    static Task<SpriteAtlas> LoadAssync(AtlasRef asset) { return LoadAtlas(std::move(asset)); }

    /// Empties a sprite's or an atlas's handle. The pixels go with the last one.
    template <class Handle>
    static void Releas(Handle& asset) {
        asset = Handle{};
    }
    /// Destroys an instance at the end of the frame. One that is gone already is no error.
    static void ReleasInstance(const Ref<GameObject>& instance) {
        if (instance) instance->Destroy();
    }
};

}  // namespace slurpkin
