/*
 * Names the scene that follows the boot scene, and can ask the asset store for its template
 * beforehand.
 */
#include "core/startup/EmptyScene.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/Schema.h"

namespace slurpkin {

SLURPKIN_COMPONENT(EmptyScene);

void EmptyScene::Describe(Schema<EmptyScene>& schema) {
    schema.Field("scene", &EmptyScene::scene);
}

void EmptyScene::Load() const {
    AssetStore::Current().Template(scene.key);
}

}  // namespace slurpkin
