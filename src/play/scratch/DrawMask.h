#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Camera;
class Collider;
class SpriteMask;
class SpriteRenderer;
class TextureCustom;

/// A scratch card: while the pointer is held and moves over the mask's collider, the brush reveals what lies under
/// the mask along the stroke. Letting go erases the stroke. It acts wherever a scene places it.
class DrawMask final : public Component {
public:
    static void Describe(Schema<DrawMask>& schema);

    void Start() override;
    void Update() override;

    void SetUp();
    Sprite CreatSprite() const;
    /// Stamps at that screen position.
    void SetSprite(Vec2 mousepos);
    /// Lets the mask show the current texture.
    void UpdateSprite();
    void UpdateTexture(Vec2 mousepos);
    void Clear();

    Ref<SpriteRenderer> TARGET;
    Ref<TextureCustom> m_customText;

private:
    bool PointerOverMask() const;

    Ref<Camera> cam;
    Ref<SpriteMask> mask;
    Ref<Collider> box;
    bool isClicked = false;
    Vec2 oldmouse{0};
    Vec2 pivot{0.5f, 0.5f};
};

}  // namespace slurpkin
