/*
 * Composes skins, poses a rig and paints the result with Cairo, loading sprites from their SVG
 * sheets on first use. A caller composes a skin, passes it to Pose and hands the puppet's parts to
 * Bounds and Paint. Those two place each sprite through the same pixel-to-rig transform, so what
 * is measured matches what is drawn. Rig space has y pointing up and bitmaps have it pointing
 * down, and the transforms carry that flip.
 */
#include "bake/rigs/RigPainter.h"

#include <set>

#include <cairo.h>
#include <fmt/core.h>

#include "bake/pictures/PictureJobs.h"
#include "engine/assets/DataNode.h"
#include "engine/skeleton/RigNames.h"

namespace slurpkin::bake {
namespace {

/// Poses are reached in steps, as in the game, so that springy bones have swung.
constexpr float kStepSeconds = 1.0f / 60;
constexpr int kBoundsStride = 3;
constexpr uint32_t kVisibleAlpha = 40;

Path RigFile(const Path& assets, const std::string& key) {
    return assets / (key + ".rig.yaml");
}

Rig ReadRig(const Path& assets, const std::string& key) {
    const std::string file = RigFile(assets, key).string();
    return Rig::Read(DataNode::LoadFile(file, file), key);
}

// The last part of a sprite's key is its symbol, the rest its sheet: "cups/big/lid" is "lid" in
// "cups/big.svg".
std::string SheetOf(const std::string& spriteKey) {
    return spriteKey.substr(0, spriteKey.rfind('/')) + ".svg";
}

/// From a sprite's pixels to the rig's units.
Affine PixelPlace(const DrawnSprite& sprite, const Puppet::Part& part) {
    // The rig's units per pixel: a box 50 wide drawn 100 pixels wide gives 0.5. The height is
    // negative because rows run downwards.
    const Vec2 pixel{sprite.box.width / sprite.bitmap.Width(), -sprite.box.height / sprite.bitmap.Height()};
    return part.transform * Affine::From(Vec2{sprite.box.x, -sprite.box.y}, 0, pixel);
}

Bitmap Tinted(Bitmap bitmap, const Color& tint) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            uint32_t& pixel = bitmap.At(x, y);
            const auto scaled = [pixel](int shift, float by) {
                // A tint has to lie between 0 and 1, since a larger product would run into the
                // bits of the next channel.
                return static_cast<uint32_t>(static_cast<float>(pixel >> shift & 0xFF) * by) << shift;
            };
            pixel = scaled(24, 1) | scaled(16, tint.r) | scaled(8, tint.g) | scaled(0, tint.b);
        }
    }
    return bitmap;
}

}  // namespace

// The style and the rig are read through the member `assets`, so it must stay declared before
// them.
RigPainter::RigPainter(Path assetsFolder, const std::string& rigKey, const std::string& extraStyle)
    : assets(std::move(assetsFolder)),
      style(FindHouseStyle(RigFile(assets, rigKey)) + extraStyle),
      rig(std::make_shared<Rig>(ReadRig(assets, rigKey))) {}

Skin RigPainter::ComposeSkin(std::string_view names) const {
    Skin skin;
    for (std::string_view name : SplitTrimmed(names, '+')) {
        const Skin* part = rig->FindSkin(name);
        if (!part && name != "-") throw std::runtime_error(fmt::format("{} has no skin '{}'", rig->key, name));
        skin.Add(part);
    }
    return skin;
}

Puppet RigPainter::Pose(const Skin& skin, std::string_view animations, float seconds) const {
    Puppet puppet(rig);
    puppet.SetSkin(skin);
    int track = 0;
    for (std::string_view name : SplitTrimmed(animations, '+')) {
        const RigAnimation* animation = rig->FindAnimation(name);
        if (!animation) throw std::runtime_error(fmt::format("{} has no animation '{}'", rig->key, name));
        puppet.Track(track++).Set({.animation = animation});
    }
    // At least one step is taken, so that the animations are applied even at time 0. The steps are
    // stretched to end exactly on the moment: 0.51 seconds make 30 steps of 0.017.
    const int steps = std::max(1, static_cast<int>(seconds / kStepSeconds));
    for (int i = 0; i < steps; ++i) puppet.Advance(seconds / static_cast<float>(steps));
    return puppet;
}

Rect RigPainter::Bounds(std::span<const Puppet::Part> parts) {
    std::optional<Rect> bounds;
    for (const Puppet::Part& part : parts) {
        const DrawnSprite& sprite = Sprite(part.attachment->sprite);
        const Affine place = PixelPlace(sprite, part);
        for (int y = 0; y < sprite.bitmap.Height(); y += kBoundsStride) {
            for (int x = 0; x < sprite.bitmap.Width(); x += kBoundsStride) {
                if (sprite.bitmap.At(x, y) >> 24 < kVisibleAlpha) continue;
                const Vec2 point = place.Apply(Vec2{x, y});
                // The box starts at the first visible pixel, so the rig's origin is not drawn into
                // it.
                if (!bounds) bounds = {point, point};
                bounds->Include(point);
            }
        }
    }
    if (!bounds) return {};
    // Looking at every third pixel can miss the outermost ones, so the box grows by 3 of the rig's
    // units on each side.
    const Vec2 skipped{kBoundsStride};
    return {bounds->min - skipped, bounds->max + skipped};
}

Bitmap RigPainter::Paint(std::span<const Puppet::Part> parts, const Rect& view, float pixelsPerUnit) {
    const Vec2 size = view.Size() * pixelsPerUnit;
    // Built as pixels to rig and then inverted; the view's top left corner is pixel 0, 0. For a
    // view from (-10, -20) to (30, 40) at 2 pixels per unit, the rig's origin lands on pixel (20,
    // 80).
    const Affine toPixels = Affine::From({view.min.x, view.max.y}, 0, Vec2{1, -1} / pixelsPerUnit).Inverse();
    Bitmap picture(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    picture.Paint([&](cairo_t* context) {
        for (const Puppet::Part& part : parts) {
            const DrawnSprite& sprite = Sprite(part.attachment->sprite);
            const Affine place = toPixels * PixelPlace(sprite, part);
            // Cairo gives up on the whole picture when one part is scaled to next to nothing.
            if (std::abs(place.Determinant()) * sprite.bitmap.Width() * sprite.bitmap.Height() < 1) continue;
            // Cairo takes the matrix by columns: the image of the x axis, that of the y axis, then
            // the offset.
            const cairo_matrix_t matrix{place.x.x, place.x.y, place.y.x, place.y.y, place.origin.x, place.origin.y};
            cairo_set_matrix(context, &matrix);
            Tinted(sprite.bitmap, part.color).DrawOn(context, part.color.a);
        }
    });
    return picture;
}

// References into a std::map survive later insertions, so a returned sprite stays valid while
// others are loaded.
const DrawnSprite& RigPainter::Sprite(const std::string& key) {
    if (const auto found = sprites.find(key); found != sprites.end()) return found->second;
    // try_emplace constructs a sheet only when its key is new, so sprites of one sheet share a
    // single load.
    const Sheet& sheet = sheets.try_emplace(SheetOf(key), assets / SheetOf(key), style).first->second;
    return sprites[key] = sheet.Draw(sheet.Find(key.substr(key.rfind('/') + 1)));
}

std::string RigSources(const Path& assets, const std::string& rigKey) {
    const Rig rig = ReadRig(assets, rigKey);
    // The set names each sheet once and in sorted order, so the text does not depend on the order
    // of the sprites.
    std::set<std::string> sheets;
    for (const std::string& sprite : rig.Sprites()) sheets.insert(SheetOf(sprite));

    std::string sources = FindHouseStyle(RigFile(assets, rigKey)) + ReadFile(RigFile(assets, rigKey));
    for (const std::string& sheet : sheets) sources += ReadFile(assets / sheet);
    return sources;
}

}  // namespace slurpkin::bake
