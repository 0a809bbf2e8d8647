#pragma once

#include <memory>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace slurpkin {

class SpriteRenderer;
class Texture;

/// The pixels of a scratch mask: they start transparent, and a brush stamps them opaque where the player rubs.
class TextureCustom final : public Component {
public:
    static void Describe(Schema<TextureCustom>& schema);

    /// A transparent mask of the target's size, and the brush's pixels.
    void SetUpTexture(const SpriteRenderer& target);
    /// The same for a mask of that size; for a brush given as pixels.
    void SetUpTexture(int width, int height, Picture brush);
    /// Stamps the brush with its centre at that fraction of the mask, from the bottom left. What of the brush falls
    /// outside the mask is left out.
    void UpdateTexture(float x, float y);
    /// Back to the transparent start.
    void Clear();

    const std::shared_ptr<Texture>& GetTextTure() const { return texTure; }
    const Picture& Pixels() const { return pixels; }
    void SetOriginalPos(Vec2 position) { originalPos = position; }
    static Vec2 GetScreenPixel();

    /// The brush, set in the editor.
    Sprite earse;

private:
    void Apply();

    std::shared_ptr<Texture> texTure;
    int w = 0;
    int h = 0;
    Picture pixels;
    /// A copy of its own, so that a stroke never changes it.
    Picture original;
    Picture earsePixels;
    Vec2 originalPos{0};
};

}  // namespace slurpkin
