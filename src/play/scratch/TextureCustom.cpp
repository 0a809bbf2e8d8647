/*
 * Keeps a mask's pixels in memory and copies them to a texture after each change. SetUpTexture
 * fixes the size, the blank original and the brush; UpdateTexture then stamps into the working
 * pixels and Clear restores them, both ending in Apply.
 */
#include "play/scratch/TextureCustom.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

namespace slurpkin {
namespace {

const Pixel kOpaqueWhite{255, 255, 255, 255};

}  // namespace

SLURPKIN_COMPONENT(TextureCustom);

void TextureCustom::Describe(Schema<TextureCustom>& schema) {
    schema.Required("earse", &TextureCustom::earse);
}

void TextureCustom::SetUpTexture(const SpriteRenderer& target) {
    const Vec2 size = target.sprite.Size();
    SetUpTexture(static_cast<int>(size.x), static_cast<int>(size.y), earse.ReadPixels());
}

void TextureCustom::SetUpTexture(int width, int height, Picture brush) {
    w = width;
    h = height;
    original = Picture(w, h);
    pixels = original;
    earsePixels = std::move(brush);
    texTure = std::make_shared<Texture>(pixels);
}

void TextureCustom::UpdateTexture(float x, float y) {
    // Scaling by w - 1 keeps a fraction of 1 on the last column: for w = 101, 0.5 gives 50 and 1
    // gives 100.
    const int centreX = static_cast<int>(static_cast<float>(w - 1) * x);
    const int centreY = static_cast<int>(static_cast<float>(h - 1) * y);
    const int left = centreX - earsePixels.Width() / 2;
    const int bottom = centreY - earsePixels.Height() / 2;
    for (int by = 0; by < earsePixels.Height(); ++by) {
        for (int bx = 0; bx < earsePixels.Width(); ++bx) {
            // The brush gives a shape, not a strength: a pixel with an alpha of 1 stamps as fully
            // opaque as one with 255.
            if (earsePixels.At(bx, by).a == 0) continue;
            const int px = left + bx;
            const int py = bottom + by;
            if (px < 0 || py < 0 || px >= w || py >= h) continue;
            pixels.At(px, py) = kOpaqueWhite;
        }
    }
    Apply();
}

void TextureCustom::Clear() {
    pixels = original;
    Apply();
}

void TextureCustom::Apply() {
    // Before set-up there is no texture, and a stamp or a clear then has nothing to write to.
    if (texTure) texTure->Write(pixels);
}

Vec2 TextureCustom::GetScreenPixel() {
    const Camera& camera = Camera::Main();
    const Vec2 lowerLeft = camera.WorldToScreenPoint(camera.ViewportToWorldPoint({0, 0}));
    const Vec2 upperRight = camera.WorldToScreenPoint(camera.ViewportToWorldPoint({1, 1}));
    return upperRight - lowerLeft;
}

}  // namespace slurpkin
