#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/SortKey.h"
#include "engine/render/Texture.h"

namespace slurpkin {

/// What a `DrawList` hands to the renderer: triangles in world units, and the batches that draw them back to front.
struct Frame {
    static constexpr int kNone = -1;
    /// Only the nearest of a texture's sizes is sampled, which costs a third less than blending two. This bias makes
    /// that the larger one in all but the closest cases: a shrunk picture looks sharp, an enlarged one does not.
    static constexpr float kLevelBias = -0.42f;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    /// All that must be equal for triangles to share a draw call. The numbers index the frame's lists.
    struct Material {
        int texture = kNone;
        int mix = kNone;
        int mask = kNone;
        MaskInteraction interaction = MaskInteraction::None;
        /// Drawn without blending.
        bool isOpaque = false;
        /// Which of the texture's sizes to sample, where that need not be worked out for every pixel.
        int level = kNone;
        Rect clip;

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// The union of its own shapes and its parent's.
    struct Mask {
        int parent = kNone;
        std::vector<Batch> shapes;
    };

    /// A second sprite that is mixed into a batch's first.
    struct Mix {
        int texture = kNone;
        float amount = 0;
        /// Where each sprite lies on its texture; beyond that it is transparent.
        Rect firstUv;
        Rect secondUv;
        /// Take the first's texture coordinates to the second's.
        Vec2 scale{1};
        Vec2 offset{0};
    };

    Rect view;
    /// The first batch leaves nothing of the background to be seen.
    bool isCovered = false;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<TextureHandle> textures;
    std::vector<Mask> masks;
    std::vector<Mix> mixes;
};

}  // namespace slurpkin
