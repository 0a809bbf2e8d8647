#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Frame.h"
#include "engine/render/Sprite.h"

namespace slurpkin {

/// A corner of a triangle, in the drawer's own coordinates.
struct MeshVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// Collects everything that one frame shows, in any order, and turns it into sorted batches. It needs no graphics
/// card. Every `toWorld` maps the drawer's own coordinates to world units; a null texture is plain white.
///
/// The setters affect what is added after them, until the innermost `Scope` ends.
class DrawList {
    struct State {
        SortKey sort;
        int group = 0;
        float alpha = 1;
        Affine distortion;
        Rect clip;
        int mask = 0;
        MaskInteraction interaction = MaskInteraction::None;
    };

public:
    /// Undoes, when it ends, every setter called since it began.
    class Scope {
    public:
        explicit Scope(DrawList& list) : list(list), saved(list.state) {}
        ~Scope() { list.state = saved; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DrawList& list;
        State saved;
    };

    /// Starts a frame that shows the world rectangle `view` on so many pixels.
    void Begin(const Rect& view, Vec2 pixels);
    /// Sorts and batches. The result lasts until the next `Begin`.
    const Frame& Finish();

    const Rect& View() const { return frame.view; }
    float PixelsPerWorldUnit() const { return pixelsPerWorldUnit; }
    /// Whether any of a world rectangle is inside the view and the clip.
    bool CanShow(const Rect& bounds) const;

    void SetSort(SortKey key) { state.sort = key; }
    /// What follows sorts only among itself, and as a whole by `key`. Its masks affect nothing outside it.
    void BeginGroup(SortKey key);
    /// What follows sorts by `key` against the whole frame, free of the groups, clips and masks around it.
    void BreakOut(SortKey key);
    void MultiplyAlpha(float alpha) { state.alpha *= alpha; }
    /// Moves what follows by a transform of the world, for the eye only.
    void Distort(const Affine& transform) { state.distortion = state.distortion * transform; }
    /// Narrows the clip to an upright world rectangle.
    void Clip(const Rect& bounds);
    void SetMaskInteraction(MaskInteraction interaction) { state.interaction = interaction; }
    /// What follows sees only the mask shapes that are added after this.
    void BeginMask();

    /// Adds the solid part of a sprite to the mask. Whether it comes before or after what it masks does not matter.
    void AddMaskShape(const Sprite& sprite, const Affine& toWorld);
    /// At its native size in canvas units, with its pivot at the origin.
    void AddSprite(const Sprite& sprite, const Affine& toWorld, Color color = kWhite);
    /// Stretched so that its native rectangle fills `rect`.
    void AddSprite(const Sprite& sprite, const Rect& rect, const Affine& toWorld, Color color = kWhite);
    /// A mix of two sprites that both fill `rect`: all `sprite` at an amount of 0, all `other` at 1.
    void AddMixedSprite(const Sprite& sprite, const Sprite& other, float amount, const Rect& rect,
                        const Affine& toWorld, Color color = kWhite);
    void AddQuad(const TextureHandle& texture, const Rect& rect, const Rect& uv, const Affine& toWorld,
                 Color color = kWhite);
    /// Three indices to a triangle, in either winding.
    void AddTriangles(const TextureHandle& texture, std::span<const MeshVertex> vertices,
                      std::span<const uint16_t> indices, const Affine& toWorld, Color color = kWhite);

private:
    /// A run of triangles, or a nested group, in its parent group.
    struct Item {
        int group = 0;
        SortKey sort;
        /// The nested group that this item stands for; 0 for triangles.
        int nested = 0;
        /// Nothing behind it can be seen.
        bool coversView = false;
        Frame::Batch batch;
    };

    Frame::Material MaterialFor(const TextureHandle& texture);
    bool PushQuad(const Rect& rect, const Rect& uv, const Affine& toWorld, Pixel color);
    void PushItem(const Frame::Material& material, uint32_t indexCount, bool coversView = false);
    Pixel Tint(Color color) const { return Pixel::From(color.WithAlpha(color.a * state.alpha)); }
    void AddSpriteQuad(const Sprite& sprite, const Rect& trimmed, const Affine& toWorld, Color color);
    void EmitGroup(int group);
    /// Adds a batch to the frame's runs: to the latest one of its material that nothing in between overlaps.
    void Gather(const Frame::Batch& batch);
    Rect BoundsOf(const Frame::Batch& batch) const;
    void WriteRuns();
    void Emit(std::vector<Frame::Batch>& batches, const Frame::Batch& batch);

    Frame frame;
    State state;
    float pixelsPerWorldUnit = 1;
    int groupCount = 1;
    std::vector<Item> items;
    /// In the order of submission; `Finish` copies them to the frame in the order of drawing.
    std::vector<uint32_t> indices;

    /// A draw call to be: pieces of `indices`, chained from the first to the last, and the world rectangle they cover.
    struct Run {
        Frame::Material material;
        Rect bounds;
        int firstPiece = 0;
        int lastPiece = 0;
    };
    struct Piece {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        int next = -1;
    };
    std::vector<Run> runs;
    std::vector<Piece> pieces;
};

}  // namespace slurpkin
