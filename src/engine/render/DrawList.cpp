/*
 * Collects sprites, quads and triangles and turns them into a `Frame` with few draw calls. Between
 * `Begin` and `Finish`, each call that adds something visible writes world-space vertices straight
 * into the frame, appends to the scratch `indices`, and notes an item with its group, sort key and
 * material, all taken from `state`. `Finish` sorts the items, walks the groups from the root,
 * gathers batches of one material into runs and writes the final indices. Vertices stay where they
 * were written; only indices are reordered.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace slurpkin {
namespace {

// Two triangles over the corners in the order in which `PushQuad` writes them: min, max x with min
// y, max, min x with max y.
constexpr uint32_t kQuadIndices[] = {0, 1, 2, 2, 3, 0};
constexpr uint32_t kQuadIndexCount = std::size(kQuadIndices);
/// A sprite that takes this share of the view is worth a draw call of its own, with cheaper sampling and, if it is
/// opaque, without blending.
constexpr float kLargeShare = 0.2f;
/// How many draw calls back a batch may join one of its own material, over others that it does not overlap. Siblings
/// that alternate between two pages, such as the days of a calendar with their numbers, then cost two calls in all.
constexpr int kJoinLookBack = 32;

// A mirrored rectangle has a negative side, hence the absolute value.
float Area(const Rect& rect) {
    return std::abs(rect.Size().x * rect.Size().y);
}

/// The size of its texture that suits a sprite shown on so many pixels: 0 for the full one, 1 for half.
int LevelFor(const Sprite& sprite, Vec2 pixels) {
    // Texels per screen pixel on each axis, the larger of which decides: 512 texels on 256 pixels
    // give 2, so level 1 before the bias.
    const Vec2 shrink = sprite.Uv().Size() * sprite.GetTexture()->Size() / pixels;
    const float level = std::log2(std::max(std::abs(shrink.x), std::abs(shrink.y))) + Frame::kLevelBias;
    return static_cast<int>(std::lround(std::clamp<float>(level, 0, Texture::kLevels - 1)));
}

// Covers the full bounds rather than the trimmed part, so that two sprites with different trims
// line up when mixed.
Rect UvOfBounds(const Sprite& sprite) {
    return {sprite.UvAt(sprite.Bounds().min), sprite.UvAt(sprite.Bounds().max)};
}

}  // namespace

void DrawList::Begin(const Rect& view, Vec2 pixels) {
    frame.view = view;
    frame.isCovered = false;
    frame.vertices.clear();
    frame.indices.clear();
    frame.batches.clear();
    frame.textures.clear();
    frame.mixes.clear();
    // Clearing keeps the vectors' memory for the next frame. The mask list starts with one default
    // entry, so those added later count from 1.
    frame.masks.assign(1, {});
    items.clear();
    indices.clear();
    runs.clear();
    pieces.clear();
    // Group 0 is the root, so a `nested` of 0 can stand for a plain batch.
    groupCount = 1;
    pixelsPerWorldUnit = pixels.y / view.Size().y;
    state = {.clip = view};
}

const Frame& DrawList::Finish() {
    // Each item's place in `indices` grows with its submission, so it settles ties.
    std::ranges::sort(items, {}, [](const Item& item) {
        // An empty group adds no indices, so what follows can have the same first index. The group
        // then goes first, and several of them keep the order in which they were opened.
        return std::tuple(item.group, item.sort, item.batch.firstIndex, item.nested == 0, item.nested);
    });
    EmitGroup(0);
    WriteRuns();
    for (Frame::Mask& mask : frame.masks) {
        // The shapes still point into the scratch `indices`. They are taken out and put back as
        // batches that point into the frame's own.
        for (const Frame::Batch& shape : std::exchange(mask.shapes, {})) Emit(mask.shapes, shape);
    }
    return frame;
}

bool DrawList::CanShow(const Rect& bounds) const {
    const Rect& clip = state.clip;
    return clip.min.x < clip.max.x && clip.min.y < clip.max.y && clip.Overlaps(bounds);
}

void DrawList::BeginGroup(SortKey key) {
    // In the outer group the whole new group counts as one item under `key`, so its contents
    // cannot mix with what surrounds it.
    items.push_back({state.group, key, groupCount, false, {.firstIndex = static_cast<uint32_t>(indices.size())}});
    state.group = groupCount++;
    state.sort = {};
    // Read before `BeginMask` replaces it, so that the group's own mask can name the outer one as
    // its parent.
    const int outerMask = state.mask;
    BeginMask();
    frame.masks.back().parent = outerMask;
}

void DrawList::BreakOut(SortKey key) {
    // Only alpha and distortion carry over. The clip becomes the whole view again and the rest of
    // the state returns to its defaults.
    state = {.sort = key, .alpha = state.alpha, .distortion = state.distortion, .clip = frame.view};
}

void DrawList::Clip(const Rect& bounds) {
    Rect& clip = state.clip;
    // Rectangles that do not meet leave min above max: 0 to 4 cut with 6 to 8 gives 6 to 4.
    // `CanShow` takes that as empty.
    clip = {{std::max(clip.min.x, bounds.min.x), std::max(clip.min.y, bounds.min.y)},
            {std::min(clip.max.x, bounds.max.x), std::min(clip.max.y, bounds.max.y)}};
}

void DrawList::BeginMask() {
    state.mask = static_cast<int>(frame.masks.size());
    frame.masks.emplace_back();
}

void DrawList::AddMaskShape(const Sprite& sprite, const Affine& toWorld) {
    const auto first = static_cast<uint32_t>(indices.size());
    // Drawn in plain white, so the current alpha does not weaken the mask.
    if (!sprite || !PushQuad(sprite.Trimmed(), sprite.Uv(), toWorld, Pixel::From(kWhite))) return;
    const Frame::Material material{.texture = MaterialFor(sprite.GetTexture()).texture, .clip = frame.view};
    // No item is pushed, so the shape never shows in the picture itself.
    frame.masks[state.mask].shapes.push_back({material, first, kQuadIndexCount});
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toWorld, Color color) {
    if (sprite) AddSpriteQuad(sprite, sprite.Trimmed(), toWorld, color);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const Affine& toWorld, Color color) {
    if (!sprite) return;
    // Carries the trim over to the new rectangle: bounds of 0 to 10 trimmed to 2 to 8, stretched
    // over 0 to 20, are drawn from 4 to 16.
    const auto stretch = [&](Vec2 point) { return rect.At((point - sprite.Bounds().min) / sprite.Size()); };
    AddSpriteQuad(sprite, {stretch(sprite.Trimmed().min), stretch(sprite.Trimmed().max)}, toWorld, color);
}

void DrawList::AddMixedSprite(const Sprite& sprite, const Sprite& other, float amount, const Rect& rect,
                              const Affine& toWorld, Color color) {
    // At either end, or with one sprite missing, a plain sprite does and no mix entry is needed.
    if (!other || amount <= 0) return AddSprite(sprite, rect, toWorld, color);
    if (!sprite || amount >= 1) return AddSprite(other, rect, toWorld, color);

    const Rect from = UvOfBounds(sprite);
    const Rect to = UvOfBounds(other);
    if (!PushQuad(rect, from, toWorld, Tint(color))) return;
    // Scale and offset turn a texture coordinate of the first sprite into one of the second. From
    // 0 to 0.5 onto 0.5 to 0.75, the scale is 0.5 and the offset 0.5, so 0.5 becomes 0.75.
    const Vec2 scale = to.Size() / from.Size();
    Frame::Material material = MaterialFor(sprite.GetTexture());
    material.mix = static_cast<int>(frame.mixes.size());
    frame.mixes.push_back(
        {MaterialFor(other.GetTexture()).texture, amount, sprite.Uv(), other.Uv(), scale, to.min - from.min * scale});
    PushItem(material, kQuadIndexCount);
}

void DrawList::AddQuad(const TextureHandle& texture, const Rect& rect, const Rect& uv, const Affine& toWorld,
                       Color color) {
    if (PushQuad(rect, uv, toWorld, Tint(color))) PushItem(MaterialFor(texture), kQuadIndexCount);
}

void DrawList::AddTriangles(const TextureHandle& texture, std::span<const MeshVertex> vertices,
                            std::span<const uint16_t> corners, const Affine& toWorld, Color color) {
    // The mesh's own bounds are not tested; it is skipped only when the clip leaves nothing of the
    // view. Empty meshes must stop here, since `BoundsOf` reads a batch's first index.
    if (corners.empty() || Tint(color).a == 0 || !CanShow(frame.view)) return;
    const auto base = static_cast<uint32_t>(frame.vertices.size());
    const Affine placed = state.distortion * toWorld;
    for (const MeshVertex& vertex : vertices) {
        frame.vertices.push_back({placed.Apply(vertex.position), vertex.uv, Tint(vertex.color * color)});
    }
    // Corners count from the mesh's first vertex: with 40 vertices already in the frame, corner 3
    // becomes 43.
    for (const uint16_t corner : corners) indices.push_back(base + corner);
    PushItem(MaterialFor(texture), static_cast<uint32_t>(corners.size()));
}

void DrawList::AddSpriteQuad(const Sprite& sprite, const Rect& trimmed, const Affine& toWorld, Color color) {
    const Pixel tint = Tint(color);
    if (!PushQuad(trimmed, sprite.Uv(), toWorld, tint)) return;
    Frame::Material material = MaterialFor(sprite.GetTexture());
    const Rect bounds = toWorld.Apply(trimmed);
    // Small sprites keep the default level and opacity, so that those on one texture share a
    // material and can be joined.
    if (Area(bounds) < kLargeShare * Area(frame.view)) return PushItem(material, kQuadIndexCount);

    // The lengths of the axes give the true size of a rotated sprite, which its bounds would
    // overstate.
    const Vec2 pixels = Vec2{Length(toWorld.x), Length(toWorld.y)} * trimmed.Size() * pixelsPerWorldUnit;
    material.level = LevelFor(sprite, pixels);
    // An opaque sprite still needs blending when its tint is not fully solid.
    material.isOpaque = sprite.IsOpaque() && tint.a == UINT8_MAX;
    const bool isUpright = toWorld.x.y == 0 && toWorld.y.x == 0;
    const bool isUncut = material.mask == Frame::kNone && state.clip == frame.view;
    const bool spansView = bounds.Contains(frame.view.min) && bounds.Contains(frame.view.max);
    // The sprite must be upright, because the bounds of a rotated one can contain corners of the
    // view that the sprite itself leaves bare.
    PushItem(material, kQuadIndexCount, material.isOpaque && isUpright && isUncut && spansView);
}

Frame::Material DrawList::MaterialFor(const TextureHandle& texture) {
    Frame::Material material{.interaction = state.interaction, .clip = state.clip};
    // What ignores masks does not record the current one, so such items can share a material
    // across masks.
    if (state.interaction != MaskInteraction::None) material.mask = state.mask;
    if (texture) {
        const auto known = std::ranges::find(frame.textures, texture);
        // For a new texture the search ends at the end of the list, which is the index that
        // `push_back` then gives it.
        material.texture = static_cast<int>(known - frame.textures.begin());
        if (known == frame.textures.end()) frame.textures.push_back(texture);
    }
    return material;
}

// Returns false and adds nothing when the quad is transparent or outside the clip. On true, its
// six indices are the last in `indices`, which is where `PushItem` expects them.
bool DrawList::PushQuad(const Rect& rect, const Rect& uv, const Affine& toWorld, Pixel color) {
    const Affine placed = state.distortion * toWorld;
    if (color.a == 0 || !CanShow(placed.Apply(rect))) return false;
    const auto base = static_cast<uint32_t>(frame.vertices.size());
    frame.vertices.insert(frame.vertices.end(),
                          {{placed.Apply(rect.min), uv.min, color},
                           {placed.Apply(Vec2{rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, color},
                           {placed.Apply(rect.max), uv.max, color},
                           {placed.Apply(Vec2{rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, color}});
    for (const uint32_t corner : kQuadIndices) indices.push_back(base + corner);
    return true;
}

void DrawList::PushItem(const Frame::Material& material, uint32_t indexCount, bool coversView) {
    const uint32_t first = static_cast<uint32_t>(indices.size()) - indexCount;
    if (!items.empty() && !coversView) {
        Item& last = items.back();
        // Extends the last item only if the new indices follow directly on its own; those of a
        // mask shape in between prevent it. An item that covers the view stays separate, as it
        // marks where earlier drawing can be dropped.
        if (last.nested == 0 && last.group == state.group && last.sort == state.sort &&
            last.batch.material == material && last.batch.firstIndex + last.batch.indexCount == first) {
            last.batch.indexCount += indexCount;
            return;
        }
    }
    items.push_back({state.group, state.sort, 0, coversView, {material, first, indexCount}});
}

void DrawList::EmitGroup(int group) {
    // The binary search relies on the items being sorted by group first.
    for (const Item& item : std::ranges::equal_range(items, group, {}, &Item::group)) {
        if (item.nested != 0) {
            EmitGroup(item.nested);
            continue;
        }
        if (item.coversView) {
            // All that was gathered so far, in outer groups too, lies hidden behind this item.
            // Runs refer to pieces by index, so both lists are cleared together.
            runs.clear();
            pieces.clear();
            frame.isCovered = true;
        }
        Gather(item.batch);
    }
}

// What does not overlap may be drawn in any order, so a batch can move back past the draw calls that it does not
// cross, and the picture stays the same.
void DrawList::Gather(const Frame::Batch& batch) {
    const Rect bounds = BoundsOf(batch);
    const int piece = static_cast<int>(pieces.size());
    pieces.push_back({batch.firstIndex, batch.indexCount});
    const int oldest = std::max(0, static_cast<int>(runs.size()) - kJoinLookBack);
    for (int i = static_cast<int>(runs.size()) - 1; i >= oldest; --i) {
        Run& run = runs[i];
        // Tested before the overlap: joining the end of a run of the same material keeps the order
        // within it. A run of another material that overlaps stops the search, since moving past
        // it would change the picture.
        if (run.material == batch.material) {
            pieces[run.lastPiece].next = piece;
            run.lastPiece = piece;
            run.bounds.Include(bounds.min);
            run.bounds.Include(bounds.max);
            return;
        }
        if (run.bounds.Overlaps(bounds)) break;
    }
    runs.push_back({batch.material, bounds, piece, piece});
}

Rect DrawList::BoundsOf(const Frame::Batch& batch) const {
    const Vec2 first = frame.vertices[indices[batch.firstIndex]].position;
    Rect bounds{first, first};
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        bounds.Include(frame.vertices[indices[i]].position);
    }
    return bounds;
}

void DrawList::WriteRuns() {
    for (const Run& run : runs) {
        Frame::Batch& batch =
            frame.batches.emplace_back(Frame::Batch{run.material, static_cast<uint32_t>(frame.indices.size()), 0});
        // The pieces of a run form a linked list in drawing order, ended by -1. Copying them one
        // after another makes a single range for one draw call.
        for (int piece = run.firstPiece; piece != -1; piece = pieces[piece].next) {
            const auto first = indices.begin() + pieces[piece].firstIndex;
            frame.indices.insert(frame.indices.end(), first, first + pieces[piece].indexCount);
            batch.indexCount += pieces[piece].indexCount;
        }
    }
}

void DrawList::Emit(std::vector<Frame::Batch>& batches, const Frame::Batch& batch) {
    // Joins only with the batch before, so shapes keep their order. The indices go to the end of
    // the frame's list, so one mask must be finished before the next begins.
    if (batches.empty() || batches.back().material != batch.material) {
        batches.push_back({batch.material, static_cast<uint32_t>(frame.indices.size()), 0});
    }
    batches.back().indexCount += batch.indexCount;
    const auto first = indices.begin() + batch.firstIndex;
    frame.indices.insert(frame.indices.end(), first, first + batch.indexCount);
}

}  // namespace slurpkin
