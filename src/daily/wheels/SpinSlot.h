#pragma once

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class Image;

/// A picture on a reel or a wheel.
class SpinSlot final : public Component {
public:
    static void Describe(Schema<SpinSlot>& schema);
    void Awake() override;

    /// The height of a reel's slot, and so its step.
    static constexpr float kHeight = 200;

    void SetSprite(const Sprite& sprite);
    void SetRandomSprite();
    void SetResultSprite(int index);
    /// One slot above that place.
    void SetNewPos(Vec2 pos);
    void SetPos(Vec2 pos);
    bool isReachLimit(float y) const;
    float GetH() const;
    Vec2 GetPos() const;
    const Sprite& Shown() const;

private:
    Ref<Image> main;
    /// What moves along the reel: the slot itself unless its template names a frame around the picture.
    Ref<GameObject> rectTrans;
};

}  // namespace slurpkin
