#pragma once

#include "engine/render/Frame.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureCache.h"

namespace slurpkin::gl {

/// Turns a frame into draw calls: one upload of its triangles, then a call for each batch.
class BatchPainter {
public:
    BatchPainter();

    /// Draws over what `viewport` of the bound framebuffer holds.
    void Paint(const Frame& frame, const Box& viewport);
    const TextureCache& Textures() const { return textures; }

private:
    void Upload(const Frame& frame);
    void ApplyMask(const Frame& frame, const Frame::Material& material);
    void WriteMask(const Frame& frame, int mask);
    void ApplyShading(const Frame& frame, const Frame::Material& material);
    void Use(const Program& program, const Frame& frame);
    void BindTexture(const Frame& frame, int index, int level = Frame::kNone);

    Program sprite{Program::Kind::Sprite};
    Program maskShape{Program::Kind::MaskShape};
    Program mix{Program::Kind::Mix};
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
    TextureCache textures;
    TextureHandle white;

    const Program* inUse = nullptr;
    /// Each mask is written with a new stencil value, which saves clearing the one before.
    int writtenMask = Frame::kNone;
    int stencilValue = 0;
};

}  // namespace slurpkin::gl
